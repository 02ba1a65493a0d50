#pragma once
// The interface pictures painted at build time (tools/gen_icons), as sprite resource paths.
class UiIcon {
public:
    // --- the four items, by Enums::ItemType
    static constexpr const char* UNDO = "Sprites/item_undo";
    static constexpr const char* HAMMER = "Sprites/item_hammer";
    static constexpr const char* BROOM = "Sprites/item_broom";
    static constexpr const char* MAGIC_WAND = "Sprites/item_magic_wand";

    // --- white glyphs, tinted by their image's colour
    static constexpr const char* SETTINGS = "Sprites/icon_settings";
    static constexpr const char* SHARE = "Sprites/icon_share";
    static constexpr const char* CLOSE = "Sprites/icon_close";
    static constexpr const char* BACK = "Sprites/icon_back";
    static constexpr const char* PAUSE = "Sprites/icon_pause";
    static constexpr const char* QUESTION = "Sprites/icon_question";
    static constexpr const char* NUMBER_TOGGLE = "Sprites/icon_number_toggle";
    static constexpr const char* ARROW_UP = "Sprites/arrow_up";
    static constexpr const char* ARROW_DOWN = "Sprites/arrow_down";
    static constexpr const char* ARROW_LEFT = "Sprites/arrow_left";
    static constexpr const char* ARROW_RIGHT = "Sprites/arrow_right";

    // --- full-colour pictures
    static constexpr const char* MISSION_FLAG = "Sprites/icon_mission_flag";
    static constexpr const char* GIFT = "Sprites/icon_gift";
    static constexpr const char* SHOP_BAG = "Sprites/icon_shop_bag";
    static constexpr const char* CHECK = "Sprites/icon_check";
    static constexpr const char* LOADING = "Sprites/icon_loading";

    // --- the mission badge (48 x 48: sprite 0 holds a count, sprite 1 is the completion mark)
    static constexpr const char* BADGE_COUNT = "Sprites/badge_count";
    static constexpr const char* BADGE_CHECK = "Sprites/badge_check";

    // --- effects
    static constexpr const char* REWARD_SPARK = "Sprites/fx_spark";
};
