/*
 * Defines the signals and the small functions that raise them. A component calls a function such
 * as UseTool, which passes its arguments unchanged to the matching signal, and whoever listens
 * there reacts. No state is kept and no value is checked on the way, so listeners have to cope
 * with whatever the caller sends.
 */
#include "core/registry/EventManager.h"

namespace quillory {

// Defined here, because inline they would double the time to compile every file that includes them.
EventManager::Signal<> EventManager::OnUseTool;
// Every signal declared in the header needs its definition here with the same argument types;
// without one, code that uses it fails to link.
EventManager::Signal<Vec3> EventManager::OnCheckItemSpawn;
EventManager::Signal<float> EventManager::OnToolUpgrade;
EventManager::Signal<Transform&> EventManager::OnDigParticles;
EventManager::Signal<> EventManager::OnTakeDirt;
EventManager::Signal<> EventManager::OnThrowDirt;
EventManager::Signal<bool> EventManager::OnToolDirtActivate;
EventManager::Signal<Transform&> EventManager::OnToolDirtSet;
EventManager::Signal<> EventManager::OnToggleHideTool;
EventManager::Signal<Vec3, float> EventManager::OnDynamiteExplosion;
EventManager::Signal<int> EventManager::OnUseEnergy;
EventManager::Signal<int> EventManager::OnGainEnergy;
// This signal has no raising function in this class, and neither have OnDeletePersistData,
// CheckForSkin, OnRaycastHit, OnLunchTime and OnShowWarningHint. Code that wants to send them
// raises the signal itself.
EventManager::Signal<> EventManager::OnRestoreEnergy;
EventManager::Signal<bool> EventManager::OnToggleFoodOnPlate;
EventManager::Signal<bool, const std::string&> EventManager::OnItemInteraction;
EventManager::Signal<> EventManager::OnSavePersistData;
EventManager::Signal<> EventManager::OnDeletePersistData;
EventManager::Signal<Objectives, std::optional<int>> EventManager::OnProgressionTracking;
EventManager::Signal<> EventManager::OnUpdateUI;
EventManager::Signal<SkinType> EventManager::OnPurchaseSkin;
// The bool is passed by reference so that a listener can write the answer into the sender's
// variable. The sender should set it beforehand, as it stays unchanged if nobody listens.
EventManager::Signal<SkinType, bool&> EventManager::CheckForSkin;
EventManager::Signal<> EventManager::OnNewRequest;
EventManager::Signal<BossDialogue&> EventManager::OnRaycastHit;
EventManager::Signal<> EventManager::OnGetBossItem;
EventManager::Signal<> EventManager::OnLunchTime;
EventManager::Signal<> EventManager::OnMiniGameStart;
EventManager::Signal<> EventManager::OnMiniGameEnd;
EventManager::Signal<const std::string&, bool, bool> EventManager::OnShowRegularHint;
EventManager::Signal<const std::string&, bool, bool> EventManager::OnTopHint;
EventManager::Signal<const std::string&, bool, bool> EventManager::OnShowWarningHint;

void EventManager::UseTool() { OnUseTool.Raise(); }
void EventManager::CheckItemSpawn(Vec3 point) { OnCheckItemSpawn.Raise(point); }
void EventManager::UpgradeTool(float size) { OnToolUpgrade.Raise(size); }
// The Transform is passed by reference and not copied here, so it has to stay alive for the whole
// call.
void EventManager::ShowDigDirtParticles(Transform& place) { OnDigParticles.Raise(place); }
void EventManager::TakeDirt() { OnTakeDirt.Raise(); }
void EventManager::ThrowDirt() { OnThrowDirt.Raise(); }
void EventManager::DoActivateToolDirt(bool on) { OnToolDirtActivate.Raise(on); }
void EventManager::DoSetToolDirt(Transform& place) { OnToolDirtSet.Raise(place); }
void EventManager::ToggleHideTool() { OnToggleHideTool.Raise(); }
// The names differ: a throwable's collision is announced to listeners as a dynamite explosion,
// with the point and strength unchanged.
void EventManager::DoOnThrowableCollision(Vec3 point, float strength) { OnDynamiteExplosion.Raise(point, strength); }
// The amount is handed on as given. PrefsManager's energy value is not changed here, so that is
// left to a listener.
void EventManager::UseEnergy(int amount) { OnUseEnergy.Raise(amount); }
void EventManager::GainEnergy(int amount) { OnGainEnergy.Raise(amount); }
void EventManager::ToggleFoodOnPlate(bool on) { OnToggleFoodOnPlate.Raise(on); }
void EventManager::ItemInteraction(bool active, const std::string& text) { OnItemInteraction.Raise(active, text); }
void EventManager::SavePersistData() { OnSavePersistData.Raise(); }
// The optional reaches listeners as it is, so they can tell a missing value from a value of 0.
void EventManager::CheckProgression(Objectives objective, std::optional<int> value) {
  OnProgressionTracking.Raise(objective, value);
}
void EventManager::DoOnUpdateUI() { OnUpdateUI.Raise(); }
void EventManager::DoOnPurchaseSkin(SkinType skin) { OnPurchaseSkin.Raise(skin); }
void EventManager::NewRequest() { OnNewRequest.Raise(); }
void EventManager::DoOnGetBossItem() { OnGetBossItem.Raise(); }
void EventManager::DoOnMiniGameStart() { OnMiniGameStart.Raise(); }
void EventManager::DoOnMiniGameEnd() { OnMiniGameEnd.Raise(); }
// The text is passed by reference; a listener that shows it beyond the call needs its own copy.
void EventManager::ShowRegularHint(const std::string& text, bool isRed, bool autoHide) {
  OnShowRegularHint.Raise(text, isRed, autoHide);
}
void EventManager::ShowTopHint(const std::string& text, bool isRed, bool autoHide) {
  OnTopHint.Raise(text, isRed, autoHide);
}

}  // namespace quillory
