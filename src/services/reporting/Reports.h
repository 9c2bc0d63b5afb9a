#pragma once

#include <string>
#include <string_view>

namespace quillory {

/// Currency is tissues.
enum class Money { Cash, Currency };
/// Rewarded is for having watched an ad.
enum class Earned { Free, Rewarded };

/// Does nothing in an app without an AnalyticsManager.
void ReportDesignEvent(std::string_view name);

// These two report the clock's day and day part, and change no balance: `ReportEarn(5, Money::Cash, "CoinDig");`.
void ReportEarn(int amount, Money money, const std::string& source, Earned how = Earned::Free);
void ReportSpend(int amount, Money money, const std::string& sink);

}  // namespace quillory
