/*
 * Reads a window's pixels over one X connection, which the object opens when it is made and keeps
 * until it goes. The mouse does not use that connection: strokes are handed to xdotool in a shell,
 * with the same window id.
 */
#include "mouseplay/GameWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace quintara {

struct GameWindow::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

GameWindow::GameWindow(unsigned long id) : id_(id), connection_(std::make_unique<Connection>()) {
    if (!connection_->display) throw std::runtime_error("No X display");
}

GameWindow::~GameWindow() = default;

Bitmap GameWindow::look() const {
    Display* display = connection_->display.get();
    XWindowAttributes window;
    XGetWindowAttributes(display, id_, &window);
    XImage* image = XGetImage(display, id_, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("Cannot read the window");

    Bitmap bitmap{window.width, window.height, {}};
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            // The pixel's number moves up a byte and the free byte becomes an opaque alpha:
            // 0x336699 turns into 0x336699FF, stored as 33 66 99 FF.
            const unsigned long rgba = XGetPixel(image, x, y) << 8 | 0xFF;
            for (const int shift : {24, 16, 8, 0}) bitmap.pixels += static_cast<char>(rgba >> shift);
        }
    }
    XDestroyImage(image);
    return bitmap;
}

void GameWindow::stroke(const std::vector<Point>& points) const {
    std::string command = "xdotool";
    for (const Point& point : points) {
        command += fmt::format(" mousemove --window {} {:.0f} {:.0f}", id_, point.x, point.y);
        // Only the first point has the address of the vector's data, so the button goes down once;
        // a single point is a tap.
        command += &point == points.data() ? " mousedown 1 sleep 0.05" : " sleep 0.05";
    }
    if (std::system((command + " mouseup 1").c_str()) != 0) throw std::runtime_error("xdotool failed");
}

}  // namespace quintara
