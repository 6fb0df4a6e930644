/*
 * Plans the package as a list of tasks, runs them, and only then touches the disk. While planning,
 * a task is given a place in files_ or tiles_ to fill; afterwards the tiles are fitted into pages,
 * which join the other results in files_. The order matters, because the pages need the finished
 * tiles and the sweep for leftovers compares the disk with the complete files_. Problems are
 * collected along the way and thrown between the steps, before the first file is removed or
 * written.
 */
#include "package/Package.h"

#include "package/Page.h"
#include "sound/Sound.h"

namespace quintara::packer {
namespace {

// The folders swept in write(). Output planned for a folder in neither list would be written, but
// its stale files would stay.
constexpr const char* kMadeFolders[] = {"atfs", "splash", "sounds"};
constexpr const char* kCopiedFolders[] = {"levels", "xmls"};
constexpr double kMegabyte = 1e6;

// Good for one run, as makePages() moves the tiles out of tiles_.
class PackageBuild {
public:
    explicit PackageBuild(const PackageJob& job) : job_(job) {}

    void run() {
        // The tasks hold references into the catalogue, so it has to live until they have run.
        const Catalogue catalogue = readCatalogue();
        problems_.throwIfAny();

        // The music takes longest, so it starts first.
        planSounds();
        planLooseFiles(catalogue);
        planTiles(catalogue);
        planCopies();
        problems_.attemptEach(tasks_.size(), [&](std::size_t i) { tasks_[i](); });
        problems_.throwIfAny();

        makePages();
        problems_.throwIfAny();
        write();
    }

private:
    Catalogue readCatalogue() {
        const fs::path art = job_.assets / "art";
        Library library(art);
        return makeCatalogue(job_.wanted, readArtworks(library, filesBelow(art), problems_), problems_);
    }

    /// Each task fills a place of its own, made beforehand, so the tasks need no lock.
    void planFile(const fs::path& name, std::function<std::string()> make) {
        // The place is made now, while planning. A std::map doesn't move its elements, so the
        // reference stays good as more names are added. Names have to differ, or two tasks would
        // fill one string.
        tasks_.push_back([&bytes = files_[name], make = std::move(make)] { bytes = make(); });
    }

    void planSounds() {
        const fs::path folder = job_.assets / "sounds";
        // Goes into the key of every recipe, so a change to one shared file, or to its name,
        // renders all the sounds anew.
        std::string shared;
        for (const fs::path& file : filesBelow(folder / "shared")) {
            shared += file.filename().string() + Cache::keyOf(readFile(file));
        }
        for (const fs::path& recipe : filesBelow(folder)) {
            if (recipe.parent_path() != folder || recipe.extension() != ".xml") continue;
            const std::string key = Cache::keyOf(shared + recipe.filename().string() + readFile(recipe));
            planFile("sounds" / recipe.filename().replace_extension(".mp3"), [this, key, recipe] {
                return job_.soundCache.fetch(key, [&] {
                    const auto mp3 = renderMp3(recipe);
                    return std::string(mp3.begin(), mp3.end());
                });
            });
        }
    }

    void planLooseFiles(const Catalogue& catalogue) {
        for (const Artwork& artwork : catalogue.files) {
            planFile(artwork.name, [this, &artwork] {
                const auto encode = artwork.name.ends_with(".jpg") ? encodeJpeg : encodePng;
                // The name is part of the key because its ending picks the encoder: one drawing
                // wanted as .jpg and as .png needs two entries.
                return job_.artCache.fetch(Cache::keyOf(artwork.name + artwork.recipe()),
                                           [&] { return encode(artwork.render(0)); });
            });
        }
    }

    void planTiles(const Catalogue& catalogue) {
        for (const auto& [page, artworks] : catalogue.pages) {
            for (const Artwork& artwork : artworks) {
                tasks_.push_back([this, &artwork, &tiles = tiles_[page][artwork.name]] {
                    tiles = tilesOf(artwork, job_.artCache);
                });
            }
        }
    }

    void planCopies() {
        for (const char* folder : kCopiedFolders) {
            for (const fs::path& file : filesBelow(job_.assets / folder)) {
                if (file.filename() == "README.md") continue;
                planFile(file.lexically_relative(job_.assets), [file] { return readFile(file); });
            }
        }
    }

    void makePages() {
        std::size_t total = 0;
        std::vector<std::string> sizes;
        for (auto& [number, byArtwork] : tiles_) {
            std::vector<Tile> tiles;
            for (auto& [name, frames] : byArtwork) std::ranges::move(frames, std::back_inserter(tiles));
            // Caught page by page, so that one run reports all the pages that overflow. Such a
            // page adds nothing to the total.
            try {
                Page page = makePage(std::move(tiles));
                total += page.texture.size();
                sizes.push_back(fmt::format("page {}: {:.1f}", number, page.texture.size() / kMegabyte));
                files_[fmt::format("atfs/tex{}.atf", number)] = std::move(page.texture);
                files_[fmt::format("atfs/tex{}.xml", number)] = std::move(page.description);
            } catch (const std::runtime_error& error) {
                problems_.add(fmt::format("page {} overflows: {}", number, error.what()));
            }
        }
        if (total > job_.textureBudget) {
            problems_.add(fmt::format("the pages take {:.1f} MB together, more than {:g} ({})",
                                      total / kMegabyte, job_.textureBudget / kMegabyte,
                                      fmt::join(sizes, ", ")));
        }
    }

    void write() const {
        for (const char* folder : kMadeFolders) removeLeftovers(folder);
        for (const char* folder : kCopiedFolders) removeLeftovers(folder);
        for (const auto& [name, bytes] : files_) writeFile(job_.package / name, bytes);
    }

    void removeLeftovers(const char* folder) const {
        for (const fs::path& file : filesBelow(job_.package / folder)) {
            // For example, once page 7 has no artwork left, `atfs/tex7.atf` is no longer a key of
            // files_ and goes.
            if (!files_.contains(file.lexically_relative(job_.package))) fs::remove(file);
        }
    }

    const PackageJob& job_;
    Problems problems_;
    std::vector<std::function<void()>> tasks_;
    // The inner map sorts by name, so a page gets its tiles in the same order whichever task ends
    // first.
    std::map<int, std::map<std::string, std::vector<Tile>>> tiles_;  ///< By page, then by artwork.
    std::map<fs::path, std::string> files_;                          ///< By their names in the package.
};

}  // namespace

void buildPackage(const PackageJob& job) {
    PackageBuild(job).run();
}

}  // namespace quintara::packer
