#include "engine/platform/template/template_platform.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace engine {

// A device backend reads its queue here and calls Input::QueueEvent once per event; this one has none.
void TemplatePlatform::PollEvents() {}

// A drawing backend walks the list in this order: the 3D part (shadow casters from list.opaque, then
// list.opaque, list.transparent, list.particles) under list.view and list.sun, the post effects that
// list.switches turn on, then list.ui() in order, each entry under its clip. This one only counts.
void TemplatePlatform::Render(const DrawList& list)
{
    _lastDrawCount = list.opaque.size() + list.transparent.size() + list.particles.size() + list.ui().size();
    ++_framesRendered;
}

// A drawing backend draws the last list into an off-screen image here and writes it as PNG.
bool TemplatePlatform::SaveScreenshot(const std::string& path)
{
    Log::Warning("Screenshot " + path + ": this backend draws nothing");
    return false;
}

}  // namespace engine
