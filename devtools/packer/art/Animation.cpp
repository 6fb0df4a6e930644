/*
 * Makes one frame of a drawing by writing the animations' values at one moment into a copy of its
 * SVG, so the expanded document is left as it was for the other frames. svgAt goes through the
 * animations in document order and applies one Pose to each element of its group. Their effects
 * add up: transforms are appended to what the element has, and opacities multiply in a map that
 * the poses of a frame share.
 */
#include "art/Animation.h"

#include <cmath>
#include <map>
#include <set>

#include "art/Keyframes.h"
#include "art/Xml.h"
#include "support/Files.h"

namespace quintara::packer {
namespace {

// The constructor of Pose refuses a name outside this set, so a misspelt attribute stops the
// frame.
const std::set<std::string_view> kAttributes{"group",   "translate", "rotate", "skew", "scale", "pivot",
                                             "opacity", "attribute", "values", "ease", "phase"};
/// The renderer refuses a transform that flattens an element to nothing.
constexpr double kSmallestScale = 0.002;

/// One `<art:animate>` at one moment.
class Pose {
public:
    Pose(pugi::xml_node animate, double time) : animate_(animate), time_(time) {
        for (pugi::xml_attribute attribute : animate.attributes()) {
            if (!kAttributes.contains(attribute.name()))
                fail("there is no attribute \"{}\"", attribute.name());
        }
        if (const double phase = animate.attribute("phase").as_double(); phase != 0) {
            // Keeps the fraction, so the phase wraps round the loop: 0.75 with a phase of 0.5
            // gives 0.25. Without a phase the time must stay as it is, or the closing 1 would wrap
            // to 0.
            time_ = time + phase - std::floor(time + phase);
        }
    }

    /// `opacities` holds what the poses before this one gave.
    void applyTo(pugi::xml_node element, std::map<pugi::xml_node, double>& opacities) const {
        if (has("attribute")) {
            setAttribute(element, animate_.attribute("attribute").value(), keys("values").textAt(time_));
        }
        if (has("opacity")) {
            // Starts from 1 and not from the element's own opacity, which the first pose
            // overwrites. Poses of 0.5 and 0.4 then give 0.2.
            double& opacity = opacities.try_emplace(element, 1).first->second;
            opacity *= numbers("opacity", 1, 1)[0];
            setAttribute(element, "opacity", fmt::format("{:g}", opacity));
        }
        if (has("translate") || has("rotate") || has("skew") || has("scale")) move(element);
    }

private:
    bool has(const char* name) const { return animate_.attribute(name); }

    Keyframes keys(const char* name) const {
        if (!has(name)) fail("\"{}\" is missing", name);
        return {animate_.attribute(name).value(), animate_.attribute("ease").as_string("smooth")};
    }

    std::vector<double> numbers(const char* name, std::size_t count, double atRest) const {
        return has(name) ? keys(name).numbersAt(time_, count) : std::vector(count, atRest);
    }

    void move(pugi::xml_node element) const {
        const auto shift = numbers("translate", 2, 0);
        const auto pivot = numbers("pivot", 2, 0);
        const auto scale = numbers("scale", 2, 1);
        if (std::min(std::abs(scale[0]), std::abs(scale[1])) < kSmallestScale) {
            return setAttribute(element, "display", "none");
        }
        // The rightmost step acts first: the pivot goes to the origin, and returns there shifted
        // after the scaling, skewing and rotation. With a pivot of 10 and a scale of 2, x = 15
        // becomes 5, 10 and then 20.
        setAttribute(element, "transform",
                     fmt::format("{} translate({:g} {:g}) rotate({:g}) skewX({:g}) scale({:g} {:g}) "
                                 "translate({:g} {:g})",
                                 element.attribute("transform").value(), shift[0] + pivot[0],
                                 shift[1] + pivot[1], numbers("rotate", 1, 0)[0], numbers("skew", 1, 0)[0],
                                 scale[0], scale[1], -pivot[0], -pivot[1]));
    }

    pugi::xml_node animate_;
    double time_;
};

}  // namespace

std::string svgAt(const pugi::xml_document& expanded, double time) {
    pugi::xml_document frame;
    const pugi::xml_node svg = frame.append_copy(expanded.child("svg"));
    std::map<pugi::xml_node, double> opacities;
    for (pugi::xml_node animate : expanded.children("art:animate")) {
        const char* group = animate.attribute("group").value();
        try {
            const Pose pose(animate, time);
            for (pugi::xml_node element : elementsWithId(svg, group)) pose.applyTo(element, opacities);
        } catch (const std::runtime_error& error) {
            fail("the animation of \"{}\": {}", group, error.what());
        }
    }
    return toText(svg);
}

}  // namespace quintara::packer
