/*
 * Writes the field again each update, so changing it takes effect.
 */
#include "world/ambient_light_controller.h"

#include "engine/render/render_settings.h"

void AmbientLightController::Update() { engine::RenderSettings::SetAmbientLight(_ambientLightColor); }
