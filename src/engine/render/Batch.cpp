/*
 * Sorts quads into draw calls and then writes their vertices. `add` picks a call through `callFor`
 * and links the quad into the chain with the same index, while `addMask` writes its vertices at
 * once. A frame runs from `clear` through the additions to a single `finish`, which puts the
 * quads' vertices behind those of the masks.
 */
#include "engine/render/Batch.h"

namespace quintara {
namespace {

/// How many calls back a quad looks for one to join.
constexpr std::size_t kLookBack = 24;
// The triangles share the diagonal from top right to bottom left.
constexpr std::array<std::size_t, 6> kTwoTriangles{0, 1, 2, 2, 1, 3};

}  // namespace

void Batch::clear() {
    quads_.clear();
    chains_.clear();
    calls_.clear();
    masks_.clear();
    vertices_.clear();
}

void Batch::add(const Material& material, const PagePointer& page, const Corners& corners,
                const Rect& bounds) {
    const std::size_t call = callFor(material, bounds);
    // An index one past the end means that no call fits.
    if (call == calls_.size()) {
        calls_.push_back({material, page});
        chains_.push_back({bounds});
    }
    Chain& chain = chains_[call];
    quads_.push_back({corners, bounds, chain.last});
    chain = {chain.bounds.united(bounds), static_cast<int>(quads_.size()) - 1};
    calls_[call].vertexCount += kTwoTriangles.size();
}

std::size_t Batch::addMask(const Material& material, const std::vector<Point>& fan, const Matrix& toStage) {
    DrawCall call{material, nullptr, static_cast<int>(vertices_.size())};
    // Five points give three triangles, so nine vertices; fewer than three points give none, yet
    // the mask still gets its index.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Point corner : {fan.front(), fan[i - 1], fan[i]}) {
            const Point at = toStage.apply(corner);
            vertices_.push_back({.position = {static_cast<float>(at.x), static_cast<float>(at.y)},
                                 .color = {0xFF, 0xFF, 0xFF, 0xFF}});
            ++call.vertexCount;
        }
    }
    masks_.push_back(call);
    return masks_.size() - 1;
}

void Batch::finish() {
    for (std::size_t call = 0; call < calls_.size(); ++call) {
        calls_[call].firstVertex = static_cast<int>(vertices_.size());
        vertices_.resize(vertices_.size() + calls_[call].vertexCount);
        // Chains run from the newest quad to the oldest, so the space is filled from its end and
        // the oldest quad is drawn first.
        auto out = vertices_.rbegin();
        for (int quad = chains_[call].last; quad >= 0; quad = quads_[quad].previous) {
            for (const std::size_t corner : kTwoTriangles) *out++ = quads_[quad].corners[corner];
        }
    }
}

std::size_t Batch::callFor(const Material& material, const Rect& bounds) const {
    // A quad may be drawn ahead of its turn as long as it passes nothing that it overlaps.
    const std::size_t oldest = calls_.size() - std::min(calls_.size(), kLookBack);
    std::size_t found = calls_.size();
    // From the newest call back; with 30 calls it looks at 29 down to 6. The oldest match wins.
    for (std::size_t call = calls_.size(); call-- > oldest;) {
        if (calls_[call].material == material) found = call;
        // Tested after the match, since a quad may join a call that it overlaps: it is drawn last
        // there.
        if (touches(chains_[call], bounds)) break;
    }
    return found;
}

bool Batch::touches(const Chain& chain, const Rect& bounds) const {
    // The united bounds rule out most work; they may overlap where no single quad does.
    if (!chain.bounds.overlaps(bounds)) return false;
    for (int quad = chain.last; quad >= 0; quad = quads_[quad].previous) {
        if (quads_[quad].bounds.overlaps(bounds)) return true;
    }
    return false;
}

}  // namespace quintara
