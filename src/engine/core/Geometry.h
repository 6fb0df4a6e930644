#pragma once

// Points, rectangles and 2D transforms. x runs right and y down; angles are radians, clockwise on screen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quintara {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr double degrees(double angle) {
    return angle * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// The point, or the rectangle, at these fractions of this one.
    Point at(double across, double down) const { return {x + across * width, y + down * height}; }
    Rect part(double left, double top, double across, double down) const {
        return {x + left * width, y + top * height, across * width, down * height};
    }

    /// Never so for a rectangle that is not a number.
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    /// With a margin on every side.
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// The smallest rectangle of whole pixels around this one.
    Rect roundedOut() const {
        const Point corner{std::floor(x), std::floor(y)};
        return {corner.x, corner.y, std::ceil(right()) - corner.x, std::ceil(bottom()) - corner.y};
    }

    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    /// Empty when the two do not meet.
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
};

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& r) const {
        const Point corner = apply(Point{r.x, r.y});
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
                corner.y + std::min(0.0, across.y) + std::min(0.0, down.y),
                std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    }

    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Of a transform that flattens everything the result is not finite, and so hits nothing.
    Matrix inverted() const {
        const double f = 1 / (a * d - b * c);
        return {d * f, -b * f, -c * f, a * f, (c * ty - d * tx) * f, (b * tx - a * ty) * f};
    }
};

}  // namespace quintara
