/*
 * Passes the colour on each update; a null material is skipped.
 */
#include "world/color_controller.h"

#include "engine/render/material.h"

void ColorController::Update()
{
    if (_material) _material->SetColor("_TintColor", _baseColor);
}
