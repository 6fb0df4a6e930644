/*
 * Turns each request into a step that `deliver` runs once a frame until it has a result. File
 * reads, transfers and pictures all pass through `await` to `add`, which ties the step to the
 * owner's lifetime. Loads that are no longer active are dropped at the end of `deliver`.
 */
#include "engine/io/Loader.h"

#include <algorithm>

namespace quintara {

Handle Loader::loadFile(const Owner& owner, const Files& folder, std::string path, Answer<Bytes> answer) {
    // The read waits for `deliver`. `folder` is held by reference, so it must outlive the load.
    return await<Bytes>(
        owner, [&folder, path = std::move(path)] { return folder.read(path); }, std::move(answer));
}

Handle Loader::loadUrl(const Owner& owner, const HttpRequest& request, Answer<std::string> answer) {
    // The transfer starts at once; the step shares it and only asks for its result.
    const std::shared_ptr<Transfer> transfer = platform_.network.start(request);
    return await<std::string>(
        owner, [transfer] { return transfer->poll(); }, std::move(answer));
}

Handle Loader::loadPicture(const Owner& owner, const std::string& url, Answer<Texture> answer) {
    const HttpRequest request{.url = url, .maxBytes = kMaxPictureBytes};
    return loadUrl(owner, request, [this, answer = std::move(answer)](const Result<std::string>& file) {
        if (!file) return answer(file.failure());
        auto bitmap = platform_.device.decodePicture(*file, kMaxPictureSide);
        if (!bitmap) return answer(bitmap.failure());
        answer(Texture::fromBitmap(std::move(*bitmap)));
    });
}

bool Loader::isIdle() const {
    return std::none_of(loads_.begin(), loads_.end(), [](const auto& load) { return load->isActive(); });
}

void Loader::deliver() {
    // By index, since an answer may start further loads; those wait for the next frame.
    for (std::size_t i = 0, count = loads_.size(); i < count; ++i) {
        // The reference outlasts growth of `loads_`, since the vector holds pointers.
        Load& load = *loads_[i];
        if (load.isActive()) load.step(load);
    }
    std::erase_if(loads_, [](const auto& load) { return !load->isActive(); });
}

Handle Loader::add(const Owner& owner, std::function<void(Registration&)> step) {
    loads_.push_back(std::make_shared<Load>(Load{{owner.lifetime()}, std::move(step)}));
    return Handle(loads_.back());
}

}  // namespace quintara
