/*
 * Acts on the gameplay scene as a whole: it shows the banner and the gift boxes past the tutorial,
 * clears the tunnel and serves the debug buttons. It keeps no progress of its own; that lies in
 * PrefsManager and in the managers it calls. WrapText depends on none of this.
 */
#include "core/GameManager.h"

#include <string_view>

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Utf8.h"
#include "prison/digging/RuntimeDig.h"
#include "prison/loot/ItemManager.h"
#include "prison/tutorial/TutorialManager.h"
#include "services/ads/AdsManager.h"

namespace quillory {

void GameManager::OnStart() {
  if (AdsManager::Instance && PrefsManager::tutorialCompleted == 1) AdsManager::Instance->ShowBanner();
}

void GameManager::ResetPlayerProgress() const {
  Registry().ItemManager->ResetItems();
  // The saved dig has to go before Reload, which takes the ground back to what is saved; the other
  // way round the old tunnel would return.
  RuntimeDig::Instance()->DeletePersistedData();
  Reload();
}

void GameManager::Reload() const { digger->Reload(); }

void GameManager::ActivateGiftBoxSpawnManager() const {
  if (PrefsManager::tutorialCompleted != 0) giftBoxSpawnManager->SetActive(true);
}

std::string GameManager::WrapText(std::string_view input, int maxLineLength) {
  if (maxLineLength <= 0) return std::string(input);
  std::string text;
  int lineLength = 0;
  // Each space parts two words, which may be empty.
  for (size_t start = 0, space = 0; space != std::string_view::npos; start = space + 1) {
    space = input.find(' ', start);
    const std::string_view word = input.substr(start, space == std::string_view::npos ? space : space - start);
    // Counted in characters, not bytes, or accented letters would break lines too early.
    const int length = static_cast<int>(DecodeUtf8(word).size());
    // The 1 is for the space before the word. With a limit of 10, "hello you" fits (5 + 3 + 1 =
    // 9), while "hello world" comes to 11 and breaks.
    if (lineLength + length + 1 > maxLineLength) {
      text += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      text += ' ';
      ++lineLength;
    }
    text += word;
    lineLength += length;
  }
  return text;
}

void GameManager::ByPassTutorial() {
  PrefsManager::tutorialCompleted = 1;
  PrefsManager::isFirstTimeCutscene = 1;
  PrefsManager::isFirstTime = 1;
  // The preferences are set by now, with or without a scene; only the interactables need the
  // registry.
  if (!ReferenceManager::Instance) return;
  if (const Ref<TutorialManager> tutorial = Registry().TutorialManager) tutorial->SetAllInteractables(true);
}

void GameManager::GiveTestingCurrency() { PrefsManager::currency += 5000; }

void GameManager::GiveTestingCash() { PrefsManager::playerCash += 5000; }

void GameManager::GiveTestingEnergy() { PrefsManager::currentEnergy += 500; }

}  // namespace quillory
