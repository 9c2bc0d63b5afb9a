/*
 * Sets a label's text anew when its term or the language changes.
 */
#include "engine/text/LocalizedLabel.h"

#include "engine/text/Label.h"
#include "engine/text/Localization.h"

namespace quillory {

LocalizedLabel::LocalizedLabel(Label& target) : label(target), term(target.Text()) {}

void LocalizedLabel::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Localize();
}

// Also translates at once, since the language may have changed while this was not subscribed.
void LocalizedLabel::OnEnable() {
  Service<Localization>().onLocalize.Subscribe(*this, &LocalizedLabel::Localize);
  Localize();
}

void LocalizedLabel::OnDisable() { Service<Localization>().onLocalize.Unsubscribe(*this); }

void LocalizedLabel::Localize() { label->SetText(Service<Localization>().Translate(term)); }

}  // namespace quillory
