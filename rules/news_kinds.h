// The kinds of news, by name: what NewsList[slot][news::kKind] holds. Apart from the news feed
// (rules/news.h), so that the sentence variants (rules/news_texts.h) need no more than the kinds.
#pragma once

#include <cstdint>

#include "state/id.h"

namespace rules {

// NewsList[slot][news::kKind].
enum class NewsKind : std::int32_t {
  kNewsNeedForGoods = 1,
  kNewsSurplus = 2,
  kNewsPirateAttack = 3,
  kNewsIncreasedPatrols = 4,
  kNewsWarDeclared = 5,
  kNewsCeaseFire = 6,
  kNewsInvasion = 7,
  kNewsSystemCaptured = 8,
  kNewsInvasionFailed = 9,
};
using enum NewsKind;

}  // namespace rules
