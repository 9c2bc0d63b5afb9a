#pragma once

#include <string_view>

#include "core/state/GuardState.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "prison/lunch/LunchTimes.h"

namespace quillory {

class Button;
class DayManager;
class GuardManager;
class LunchCellDoor;
class LunchGuardController;
class LunchSitPosManager;
class LunchTimer;
class PrisonersManager;
class ReferenceManager;
class SaveData;
class UICanvas;

/// Takes the prison to lunch once a day: the countdown, the cells opened, the hall's activities, and the way back.
class LunchManager : public Component {
 public:
  static inline AppWide<bool> isDebugActive{false};

  HourMinTime lunchTriggerHourMinTime{11, 20};
  HourMinTime maxLunchTriggerHourMinTime{12, 0};
  HourMinTime lunchEndHourMinTime{14, 30};
  // Game hours; worked out from the three times above at the start.
  float lunchTriggerTimeOfDay = 11.33f;
  float maxLunchTriggerTimeOfDay = 12;
  float lunchEndTimeOfDay = 14.5f;

  Ref<GuardManager> guardManager;
  Ref<PrisonersManager> prisonersManager;
  Ref<DayManager> dayManager;
  Ref<ReferenceManager> refMan;
  Link<LunchCellDoor> lunchCellDoor;
  Link<LunchTimer> lunchTimer;
  Link<LunchGuardController> lunchGuardController;
  Link<LunchSitPosManager> lunchSitPosManager;

  // The first-time cards.
  Link<UICanvas> lunchCardsPanel;
  Link<Button> lunchCardsOKBtn;
  Link<Button> meetTheBossCardsOKBtn;

  // The hall's objects, shown and hidden together.
  Link<SceneObject> bossGO;
  Link<SceneObject> chefGO;
  Link<SceneObject> vendingMachineGO;
  Link<SceneObject> lunchMeshGO;
  Link<SceneObject> sitTablesGO;
  Link<SceneObject> miniGamesGO;

  /// Where the guide line leads.
  Link<Transform> directiveLineTarget;

  int lastTriggeredDay = -1;
  int lastWrapUpDay = -1;
  bool startedThisDayRuntime = false;
  bool wrapUpTriggeredThisSession = false;
  int cachedDay = -1;

  bool isDebug = false;
  Color debugPrefixColor = Color::Hex(0xffa500);
  // What `ReadyForLunchTesting` sets up.
  Ref<SaveData> saveDataDebug;  ///< The scene's own save files when not set.
  float lunchDebugTimeOfDay = 11.3f;
  GuardState debugPrimaryGuardState = GuardState::NormalRound;
  float debugPrimaryGuardTime = 0;  ///< Game hours.
  int debugIsPlayerDoorOpen = 0;

  /// The countdown has time left. The hall's activities wait for it to run out.
  bool isLunchTimerActive() const;
  void ActivatePrimaryGuardAtLunch() const;
  void ActivateSecondaryGuardAtLunch();
  void ShowLunchCards();
  void SetLunchMesh(bool state) const;
  void MarkTriggered();
  void MarkWrapUpTriggered();
  void LoadLastTriggeredDay();
  void LoadLastWrapUpDay();
  void ReadyForLunchTesting() const;
  void SendDebug(std::string_view text) const;

  void ActivateLunchTimer();
  void DirectlyActivateLunch();
  void WrapUpLunch();
  void StartCheckCloseLunchAreaDoorRoutine();

 private:
  void OnStart() override;
  void OnFrame() override;

  /// The countdown starts when the time has come and lunch has not yet begun today.
  void TriggerIfDue(float timeOfDay);
  /// Every cell and the hall door are shut, no seat is taken and the hall is empty.
  void ShutEverything() const;
  Routine CloseLunchAreaDoorOnceBack();

  RoutineSlot hallDoorRoutine;
};

}  // namespace quillory
