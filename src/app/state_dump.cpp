#include "app/state_dump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <variant>
#include <vector>

#include "ads/admob_manager.h"
#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/record_json.h"
#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/services/share_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play/play_scene_manager.h"
#include "play_ui/new_building_card_ui_controller.h"
#include "play_ui/tutorial_board_view.h"
#include "play_ui/tutorial_ui_controller.h"
#include "ui/open_panel_list.h"
#include "world/country_controller.h"
#include "world/world_main_ui_controller.h"
#include "world/world_manager.h"

using nlohmann::ordered_json;

namespace {
constexpr float TILE_TOP = 0.2f;  // a tile's top face, where its block stands
ordered_json Board()
{
    ordered_json board = ordered_json::array();
    const PlayBoardController* controller = PlayBoardController::_instance;
    if (!controller) return board;
    for (const auto& column : controller->GetTileList()) {
        for (const TileController* tile : column) board.push_back(tile->GetBlock() ? tile->GetBlock()->GetTier() : 0);
    }
    return board;
}

// The tile (in the order of "board") of the block an armed item would act on if confirmed by keys; null with none.
ordered_json ItemTarget()
{
    const PlayBoardController* controller = PlayBoardController::_instance;
    const TileController* target = PlaySceneManager::_instance ? PlaySceneManager::_instance->GetItemTarget() : nullptr;
    if (!controller || !target) return nullptr;
    int32_t index = 0;
    for (const auto& column : controller->GetTileList()) {
        for (const TileController* tile : column) {
            if (tile == target) return index;
            ++index;
        }
    }
    return nullptr;
}

// The board's last feedback: a merge's level and what it chose, or a blocked swipe's bump; null before any.
ordered_json Feedback()
{
    const PlayBoardController* controller = PlayBoardController::_instance;
    if (!controller) return nullptr;
    using Effect = PlayBoardController::Feedback::Effect;
    const PlayBoardController::Feedback& last = controller->GetLastFeedback();
    if (last.effect == Effect::Merge) {
        const MergeFeedback& m = last.merge;
        return {{"effect", "merge"},
                {"level", m.level},
                {"tier", m.tier},
                {"pitch", m.pitch},
                {"particles", m.particleCount},
                {"particleSize", m.particleSize},
                {"pulse", m.pulse}};
    }
    if (last.effect == Effect::Bump) return {{"effect", "bump"}, {"direction", static_cast<int32_t>(last.direction)}};
    return nullptr;
}

// The "new building found" card: whether it shows, its building, and every card shown this run in order.
ordered_json NewBuildingCard()
{
    const NewBuildingCardUIController* card = NewBuildingCardUIController::Instance;
    if (!card) return nullptr;
    return {{"visible", card->IsVisible()},
            {"tier", card->GetTier()},
            {"country", static_cast<int32_t>(card->GetCountry())},
            {"shown", card->GetShownTiers()},
            {"count", card->GetShownTiers().size()}};
}

// Where each tile's top face lies on screen (as "board"): its four corners in order around it, in window pixels
// from the top left like "ui", for screenshot checks that tell the board from the interface over it.
ordered_json TileCorners(const std::vector<const engine::Transform*>& tiles)
{
    ordered_json faces = ordered_json::array();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return faces;
    const float height = static_cast<float>(engine::Screen::height());
    for (const engine::Transform* tile : tiles) {
        ordered_json corners = ordered_json::array();
        for (const glm::vec2 c : {glm::vec2(-0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f), glm::vec2(-0.5f, 0.5f)}) {
            const glm::vec4 world = tile->LocalToWorldMatrix() * glm::vec4(c.x, TILE_TOP, c.y, 1.0f);
            const glm::vec3 p = camera->WorldToScreenPoint(glm::vec3(world));
            corners.push_back({p.x, height - p.y});
        }
        faces.push_back(corners);
    }
    return faces;
}

// What the last frame's draw list held: counts per pass, and per tile (as "board") the model drawn on it, by
// its mesh's name ("France/6"), or "" where no model stands.
ordered_json Draw()
{
    const engine::DrawList& list = engine::Engine::Instance().drawList();
    ordered_json draw = {{"opaque", list.opaque.size()},
                         {"transparent", list.transparent.size()},
                         {"particles", list.particles.size()},
                         {"quads", list.QuadCount()},
                         {"texts", list.TextCount()}};
    std::vector<const engine::Transform*> tiles;
    if (const PlayBoardController* controller = PlayBoardController::_instance) {
        for (const auto& column : controller->GetTileList()) {
            for (const TileController* tile : column) tiles.push_back(tile->transform());
        }
    }
    // A model stands on the tile nearest to it, within half the distance between two tiles.
    const auto flat = [](glm::vec3 p) { return glm::vec2(p.x, p.z); };
    const float reach =
        tiles.size() > 1 ? 0.5f * glm::distance(flat(tiles[0]->position()), flat(tiles[1]->position())) : 0.5f;
    std::vector<std::pair<std::string, float>> shown(tiles.size(), {"", reach});
    for (const auto* draws : {&list.opaque, &list.transparent}) {
        for (const engine::DrawList::MeshDraw& d : *draws) {
            const std::string& name = d.mesh->name;
            if (name.empty() || name.ends_with("/lights")) continue;
            for (size_t i = 0; i < tiles.size(); ++i) {
                const float distance = glm::distance(flat(glm::vec3(d.model[3])), flat(tiles[i]->position()));
                if (distance < shown[i].second) shown[i] = {name, distance};
            }
        }
    }
    ordered_json models = ordered_json::array();
    for (const auto& [name, distance] : shown) models.push_back(name);
    draw["tiles"] = models;
    draw["tileCorners"] = TileCorners(tiles);
    return draw;
}

// The window on the desktop (window units); null without one.
ordered_json Window()
{
    const engine::Platform* platform = engine::Engine::Instance().platform();
    const std::optional<engine::WindowPlacement> placement = platform ? platform->GetWindowPlacement() : std::nullopt;
    if (!placement) return nullptr;
    return {{"position", {placement->position.x, placement->position.y}},
            {"size", {placement->size.x, placement->size.y}},
            {"fullScreen", placement->fullScreen},
            {"screen", {platform->ScreenSize().x, platform->ScreenSize().y}}};
}

ordered_json Prefs()
{
    ordered_json prefs = ordered_json::object();
    for (const engine::PrefEntry& entry : engine::PlayerPrefs::All()) {
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    }
    return prefs;
}

// Effects and the tracks that started, by resource path, in the order they were asked for.
ordered_json Sounds()
{
    ordered_json sounds = ordered_json::array();
    for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
        if (e.kind != engine::AudioLog::Entry::Kind::TrackStop) sounds.push_back(e.resourcePath);
    }
    return sounds;
}

struct Widget {
    std::string path;  // object names from the canvas down
    const engine::GameObject* object;
    engine::Rect screen;  // window pixels, origin bottom left
};

// Every active widget under a canvas: an object with a rectangle that draws or takes presses.
void CollectWidgets(const engine::GameObject& object, const std::string& path, std::vector<Widget>& out)
{
    if (!object.activeSelf() || object.IsMarkedForDestroy()) return;
    const auto* rt = object.GetComponent<engine::RectTransform>();
    if (rt && (object.GetComponent<engine::Graphic>() || object.GetComponent<engine::Button>())) {
        out.push_back({path, &object, rt->ScreenRect()});
    }
    for (const engine::Transform* child : object.transform().children()) {
        CollectWidgets(*child->gameObject(), path + "/" + child->gameObject()->name(), out);
    }
}

std::vector<Widget> ActiveWidgets()
{
    std::vector<Widget> widgets;
    for (const auto& object : engine::Engine::Instance().Objects()) {
        if (!object->transform().parent() && object->GetComponent<engine::Canvas>())
            CollectWidgets(*object, object->name(), widgets);
    }
    return widgets;
}

// The widgets with their rectangles from the top left, the text of labels and whether buttons take presses.
ordered_json Widgets()
{
    ordered_json widgets = ordered_json::array();
    const float height = static_cast<float>(engine::Screen::height());
    for (const Widget& w : ActiveWidgets()) {
        const engine::Rect& r = w.screen;
        ordered_json widget = {{"path", w.path}, {"rect", {r.x, height - r.y - r.height, r.width, r.height}}};
        if (const auto* label = w.object->GetComponent<engine::Label>()) widget["text"] = label->text;
        if (const auto* button = w.object->GetComponent<engine::Button>())
            widget["interactable"] = button->interactable;
        widgets.push_back(widget);
    }
    return widgets;
}

// The focused button by the same path as in "ui", or null.
ordered_json Focused()
{
    const engine::Button* button = engine::EventSystem::Focused();
    if (!button) return nullptr;
    std::string path = button->gameObject()->name();
    for (const engine::Transform* t = button->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

ordered_json AnalyticsEvents()
{
    ordered_json events = ordered_json::array();
    for (const engine::Analytics::Event& e : engine::Analytics::Events())
        events.push_back({{"event", e.name}, {"parameters", e.parameters}});
    return events;
}

ordered_json LogLines()
{
    ordered_json lines = ordered_json::array();
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        lines.push_back(std::string("[") + engine::Log::LevelName(line.level) + "] " + line.text);
    }
    return lines;
}
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// The world row: which country is focused, where the row stands, and per country what the player sees.
ordered_json World()
{
    const WorldManager* world = WorldManager::_instance;
    if (!world) return ordered_json();
    const WorldMainUIController* ui = WorldMainUIController::_instance;
    ordered_json countries = ordered_json::array();
    for (int32_t c = 0; c < WorldManager::COUNTRY_COUNT; ++c) {
        const CountryController* model = world->_country[static_cast<size_t>(c)];
        ordered_json landmarks = ordered_json::array(), medals = ordered_json::array();
        for (int32_t j = 0; model && j < CountryController::LANDMARK_COUNT; ++j) {
            landmarks.push_back(Shown(model->_landmarkObj[static_cast<size_t>(j)]));
            medals.push_back(Shown(model->_medalObj[static_cast<size_t>(j)]));
        }
        ordered_json entry = {{"country", c},
                              {"progress", static_cast<int32_t>(WorldManager::GetCountryProgress(c))},
                              {"landmarks", landmarks},
                              {"medals", medals}};
        // The bottom bar shows the groups of the focused country only.
        const bool focused = ui && ui->_selectedCountryIndex == c;
        entry["unlockShown"] = focused && Shown(ui->_countryUnlockObject);
        entry["playShown"] = focused && Shown(ui->_countryPlayObject);
        countries.push_back(std::move(entry));
    }
    const PlayerStatistics* stat = GameData::_playerStat.get();
    return {{"focusedCountry", stat ? static_cast<int32_t>(stat->_selectedCountry) : 0},
            {"anchorX", world->_worldAnchor ? world->_worldAnchor->transform().localPosition().x : 0.0f},
            {"countries", countries}};
}
// The ads: the desktop SDK's own record (what exists, what is showing, every event raised in order) and what the
// ad manager made of it (its two ad objects and the screens' callbacks it ran).
ordered_json Ads()
{
    using engine::HouseAdSdk;
    ordered_json ads = ordered_json::object();
    if (const HouseAdSdk* sdk = HouseAdSdk::Active()) {
        const HouseAdSdk::Record record = sdk->record();
        ordered_json adapters = ordered_json::array(), objects = ordered_json::array(), events = ordered_json::array();
        for (const engine::AdSdk::AdapterStatus& a : record.adapters) {
            adapters.push_back({{"name", a.name}, {"ready", a.ready}, {"description", a.description}});
        }
        for (const HouseAdSdk::Record::Ad& a : record.ads) {
            objects.push_back({{"id", a.id},
                               {"format", HouseAdSdk::FormatName(a.format)},
                               {"unit", a.adUnitId},
                               {"loaded", a.loaded}});
        }
        for (const HouseAdSdk::Record::Raised& r : record.events) {
            ordered_json event = {
                {"kind", HouseAdSdk::KindName(r.event.kind)}, {"ad", r.event.ad}, {"delivered", r.delivered}};
            if (!r.event.error.empty()) event["error"] = r.event.error;
            if (r.event.kind == engine::AdSdk::Event::Kind::EarnedReward) {
                event["amount"] = r.event.rewardAmount;
                event["type"] = r.event.rewardType;
            }
            events.push_back(std::move(event));
        }
        ads["mode"] = HouseAdSdk::ModeName(record.mode);
        ads["initialized"] = record.initialized;
        ads["adapters"] = adapters;
        ads["objects"] = objects;
        ads["showing"] = record.showing;
        ads["appVolume"] = record.appVolume;
        ads["eventCount"] = record.eventCount;
        ads["events"] = events;
    }
    if (const AdmobManager* manager = AdmobManager::_sharedInstance) {
        const engine::AdSdk* sdk = engine::AdSdk::Existing();
        ads["manager"] = {{"started", manager->IsStarted()},
                          {"interstitial", manager->interstitial},
                          {"interstitialLoaded", sdk && manager->interstitial && sdk->IsLoaded(manager->interstitial)},
                          {"rewardedAd", manager->rewardedAd},
                          {"rewardedLoaded", sdk && manager->rewardedAd && sdk->IsLoaded(manager->rewardedAd)},
                          {"videoShowing", manager->IsVideoShowing()},
                          {"callbacks", manager->CallbackCalls()}};
    }
    return ads;
}
// The last share of the run: the picture handed over, where its copy went, the clipboard's text, the outcome.
ordered_json Share()
{
    const engine::ShareSheet::Record& last = engine::ShareSheet::LastShare();
    if (!last.made) return nullptr;
    return {{"file", last.file},           {"bytes", last.bytes},     {"copy", last.copy},
            {"clipboard", last.clipboard}, {"success", last.success}, {"reason", last.reason}};
}
// The tutorial's live boards: per board its page, whether it is live (3D) or flat, how far its run is, the
// tiers at rest by tile (row by row from the top) and whether its page shows in the window while flat.
ordered_json Tutorial()
{
    const TutorialUIController* tutorial = TutorialUIController::Instance;
    if (!tutorial) return nullptr;
    const bool open = OpenPanelList::IsShown(tutorial);
    ordered_json boards = ordered_json::array();
    for (size_t page = 0; page < tutorial->_boardViews.size(); ++page) {
        const TutorialBoardView* view = tutorial->_boardViews[page];
        if (!view) continue;
        const bool inView = open && tutorial->IsPageInView(static_cast<int32_t>(page));
        boards.push_back({{"page", page},
                          {"live", view->IsLive()},
                          {"playing", view->IsPlaying()},
                          {"phase", TutorialBoardView::PhaseName(view->GetPhase())},
                          {"runs", view->GetRuns()},
                          {"inView", inView},
                          {"flatShown", inView && !view->IsLive()},
                          {"tiers", view->TiersByTile()}});
    }
    return {{"open", open}, {"page", tutorial->_currIndex}, {"boards", boards}};
}
}  // namespace

ordered_json StateDump::Build()
{
    ordered_json dump;
    dump["scene"] = engine::Engine::Instance().ActiveSceneName();
    dump["board"] = Board();
    dump["itemTarget"] = ItemTarget();
    dump["draw"] = Draw();
    dump["playerStat"] = GameData::_playerStat ? RecordJson::ToJson(*GameData::_playerStat)["fields"] : ordered_json();
    dump["prevData"] = GameData::_prevData ? RecordJson::ToJson(*GameData::_prevData)["fields"] : ordered_json();
    dump["prefs"] = Prefs();
    dump["inputEnabled"] = PlaySceneManager::_instance ? PlaySceneManager::_instance->_isInputEnable : false;
    dump["sounds"] = Sounds();
    dump["feedback"] = Feedback();
    dump["newBuildingCard"] = NewBuildingCard();
    if (const LocalizationManager* localization = LocalizationManager::_sharedInstance) {
        dump["language"] = {{"number", localization->GetCurrentSystemLanguage()},
                            {"code", localization->LanguageToLocalCode(localization->GetCurrentSystemLanguage())},
                            {"texts", localization->GetLocalizedTextCount()},
                            {"Country_0", localization->GetLocalizedString("Country_0")}};
    }
    dump["world"] = World();
    dump["ui"] = Widgets();
    dump["focused"] = Focused();
    dump["panels"] = OpenPanelList::Names();
    dump["analytics"] = AnalyticsEvents();
    dump["ads"] = Ads();
    dump["share"] = Share();
    dump["window"] = Window();
    dump["log"] = LogLines();
    dump["tutorial"] = Tutorial();
    return dump;
}

std::optional<glm::vec2> StateDump::WidgetCenter(const std::string& path)
{
    const std::string suffix = "/" + path;
    for (const Widget& w : ActiveWidgets()) {
        if (w.path == path || w.path.ends_with(suffix))
            return glm::vec2(w.screen.x + 0.5f * w.screen.width, w.screen.y + 0.5f * w.screen.height);
    }
    return std::nullopt;
}

bool StateDump::Write(const std::string& path)
{
    // Texts from outside (stored strings, file names, log lines) may hold broken UTF-8: written as U+FFFD, never thrown.
    const std::string text = Build().dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::Log::Error("Cannot write the state dump to " + path + ": " + std::strerror(errno));
        return false;
    }
    file << text;
    file.close();
    if (!file) {
        engine::Log::Error("Cannot write the state dump to " + path + ": the write did not complete");
        return false;
    }
    return true;
}
