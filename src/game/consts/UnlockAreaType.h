#pragma once

namespace quintara {

/// The areas of the map that begin locked. The value is the area's number.
enum class UnlockAreaType { AREA_2 = 2, AREA_3, AREA_4, AREA_5, AREA_6, AREA_7 };

}  // namespace quintara
