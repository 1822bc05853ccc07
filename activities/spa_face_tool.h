// A spa tool that works on the face (brushes, showers, pimple remover, driers, plucker): what each
// of them reaches, the kit, the face and the tray.
#pragma once

#include "activities/spa_face.h"
#include "activities/spa_tool_kit.h"
#include "activities/spa_tray.h"

namespace sp_spa {

class FaceTool : public ToolKind {
public:
    FaceTool(ToolKit& kit, SpaFace& face, SpaTray& tray) : kit_(kit), face_(face), tray_(tray) {}

protected:
    ToolKit& kit_;
    SpaFace& face_;
    SpaTray& tray_;
};

}  // namespace sp_spa
