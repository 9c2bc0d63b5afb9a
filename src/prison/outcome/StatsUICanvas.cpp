#include "prison/outcome/StatsUICanvas.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/text/Label.h"
#include "prison/climbing/ClimbManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

// Seven digits, as many as a float holds: energy that has been added up in steps of a tenth shows no crumbs.
std::string StatsUICanvas::StatText(float value) { return NumberFormat::Significant(value, 7); }

void StatsUICanvas::Init() {
  diggingPower->SetText(std::to_string(PrefsManager::diggingPower));
  maxEnergy->SetText(StatText(PrefsManager::maxEnergy));
  currentEnergy->SetText(StatText(PrefsManager::currentEnergy));
  agility->SetText(std::to_string(Registry().ClimbManager->GetCurrentAgilityStatValue()));
  backpackCapacity->SetText(std::to_string(PrefsManager::backpackCapacity));
  prisonRespect->SetText(std::to_string(PrefsManager::prisonRespect));
  ReportDesignEvent("Stats_Opened");
}

}  // namespace quillory
