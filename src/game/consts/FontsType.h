#pragma once

/// The names by which text fields ask for the two faces. The files behind them are League Spartan Black
/// and League Spartan Bold.
namespace quintara::FontsType {

inline constexpr const char* ULTRA_REGULAR = "KabelCTT Ultra Regular";
inline constexpr const char* BOLD = "Kabel Bold";

}  // namespace quintara::FontsType
