#include "prison/tools/ToolArms.h"

#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "prison/tools/ToolsManager.h"

namespace quillory {

void ToolArms::OnFrame() {
  const ToolsManager& tools = *Registry().ToolsManager;
  // During a trade the old tool is under the bed, although it still counts as in hand.
  const bool isHolding = GameConstants::IsToolInHand() && tools.toolObj->GetLayer() == object.GetLayer();
  raised = MoveTowards(raised, isHolding ? 1 : 0, Time::Delta() / moveSeconds);
  transform.SetLocalPosition(lowered * ((1 - raised) * (1 - raised)));
  arms->SetActive(raised > 0);
  tools.toolAnim->SetInt("Tool", GameConstants::mainDigTool.index);
}

}  // namespace quillory
