#pragma once

namespace quintara {

/// The two ways of giving up a play, which the player has to confirm.
enum class ConfirmType { EXIT, RESTART };

}  // namespace quintara
