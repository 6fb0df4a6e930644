#pragma once

namespace quintara {

/// The mark of a super fish: whether its blast clears its row, its column or both.
enum class BonusType { NONE, HORIZONTAL, VERTICAL, HORIZONTAL_VERTICAL };

constexpr bool clearsRow(BonusType type) {
    return type == BonusType::HORIZONTAL || type == BonusType::HORIZONTAL_VERTICAL;
}

constexpr bool clearsColumn(BonusType type) {
    return type == BonusType::VERTICAL || type == BonusType::HORIZONTAL_VERTICAL;
}

}  // namespace quintara
