#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/billboards/ExpansionBillboards.h"

namespace quillory {

class Camera;
struct InWorldImpression;
struct InWorldPlacement;

enum class BillboardCamera { PlayerCamera, TutorialCamera, CheckOutsCamera };

/// Hangs the billboard ads in the world when the preference "isHoardyActive" is 1 and the tutorial is completed,
/// shows the groups of the cell expansions the player owns, and reports every placement and ad to the analytics
/// services. In a normal build nothing sets the preference, and the billboards stay hidden.
class BillboardAdsManager : public Component {
 public:
  bool isDebug = false;
  bool isTestingBuild = false;  ///< Then the start writes `testingState` into "isHoardyActive".
  int testingState = 0;

  Link<Camera> playerCamera;
  Ref<Camera> tutCamera;
  Ref<Camera> checkOutsCamera;
  Link<SceneObject> allBillboardPlacements;
  ExpansionBillboards expansionBillboards_2, expansionBillboards_3, expansionBillboards_4;

  bool hasConsent = false;
  double revenue = 0;  ///< The last impression's net revenue.

  void InitializeBillboards();
  /// Shows the groups of the expansions up to "currentExpansion", while billboards are on.
  void ActivateBillboardsAsPerExpansions();
  void SetBillboardCameraTo(BillboardCamera mode);
  void SetBillboardCamera(const Ref<Camera>& camera);
  void TerminateBillboards();
  void Send_DesignEvent(std::string_view name) const;
  void SendDebug(std::string_view line) const;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  static bool IsOn();
  void ListenToTheService();
  void OnImpression(const InWorldImpression& impression);
};

}  // namespace quillory
