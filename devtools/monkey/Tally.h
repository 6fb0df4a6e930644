#pragma once

#include <string_view>
#include <vector>

#include "harness/GameDriver.h"
#include "harness/Shared.h"

namespace quintara {

/// How often the monkey did each thing and reached each screen and outcome. Child processes count into it.
class Tally {
public:
    Tally();

    /// Counts a deed or an analytics event, by its name in the printed table.
    void count(std::string_view name);
    long operator[](std::string_view name) const;

    /// Counts the screens and outcomes that have come up since the last look, and the analytics events.
    void look(GameDriver& game);

    void print() const;

private:
    Shared<long> counts_;
    Shared<long> plays_;  ///< By level number.
    std::vector<char> showing_;
};

}  // namespace quintara
