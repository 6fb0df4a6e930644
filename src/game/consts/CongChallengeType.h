#pragma once

/// The names of the aquarium's cups, as the congratulation and its share call them.
namespace quintara::CongChallengeType {

inline constexpr const char* BRONZE = "Bronze";
inline constexpr const char* SILVER = "Silver";
inline constexpr const char* GOLD = "Gold";

}  // namespace quintara::CongChallengeType
