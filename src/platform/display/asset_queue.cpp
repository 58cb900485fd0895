/*
 * Loads queued atlases and fonts one job per timer update, so that frames can pass in between, and
 * files the results by name for lookup. Each step loads the front job, schedules the next step and
 * then reports progress. The first `FileError` ends the run and drops the jobs still waiting, but
 * what was loaded before stays available.
 */
#include "platform/display/asset_queue.h"

#include "platform/display/atlas.h"
#include "platform/display/xml_descriptor.h"
#include "platform/gpu/gpu_device.h"

namespace zubble {

void AssetQueue::enqueueAtlas(std::filesystem::path image, std::filesystem::path descriptor, TextureOptions options) {
    _jobs.push_back({Kind::Atlas, std::move(image), std::move(descriptor), options});
}

void AssetQueue::enqueueFont(std::filesystem::path image, std::filesystem::path descriptor) {
    _jobs.push_back({Kind::Font, std::move(image), std::move(descriptor)});
}

void AssetQueue::start() {
    if (!_running) {
        _running = true;
        _loadedInRun = 0;
        scheduleStep();
    }
}

void AssetQueue::scheduleStep() {
    _timers.after(_scope, 0, [this] { step(); });
}

void AssetQueue::step() {
    // Empty when `start` was called with nothing queued; the run then just reports 1.
    if (!_jobs.empty()) {
        try {
            load(_jobs.front());
        } catch (const FileError& error) {
            _jobs.clear();
            // The queue is idle again before `failed` is sent, so a listener may enqueue and start
            // anew.
            _running = false;
            failed.dispatch(error);
            return;
        }
        _jobs.pop_front();
        ++_loadedInRun;
    }
    _running = !_jobs.empty();
    if (_running) {
        scheduleStep();
    }
    // After the first of four jobs this is 1 / (1 + 3) = 0.25. Jobs added during a run count as
    // well, so the share can fall: 2 of 4 is 0.5, but with four more added the next report is 3 /
    // 8.
    progressed.dispatch(_running ? _loadedInRun / static_cast<double>(_loadedInRun + _jobs.size()) : 1);
}

void AssetQueue::load(const Job& job) {
    if (job.kind == Kind::Font) {
        const BitmapFontPtr font = loadBitmapFont(job.image, job.descriptor);
        _fonts.insert_or_assign(job.descriptor.stem().string(), font);
        _sheets.push_back(font->glyphs.begin()->second.picture.texture);
        return;
    }
    const SubTexturePtr sheet = loadPicture(job.image, job.options);
    for (const AtlasFrame& frame : readAtlasFrames(job.descriptor)) {
        // A later atlas replaces pictures of the same name; whoever holds the old one keeps it.
        _textures.insert_or_assign(frame.name,
                                   std::make_shared<const SubTexture>(cutOut(*sheet, frame.region, job.descriptor)));
    }
    _sheets.push_back(sheet->texture);
}

SubTexturePtr AssetQueue::getTexture(std::string_view name) const {
    const auto entry = _textures.find(name);
    return entry == _textures.end() ? nullptr : entry->second;
}

std::vector<SubTexturePtr> AssetQueue::getTextures(std::string_view prefix) const {
    std::vector<SubTexturePtr> found;
    // Names that share a prefix lie next to each other in the sorted map, so the walk ends at the
    // first that differs. The result is in text order: "walk10" comes before "walk2".
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.push_back(entry->second);
    }
    return found;
}

BitmapFontPtr AssetQueue::getFont(std::string_view name) const {
    const auto entry = _fonts.find(name);
    return entry == _fonts.end() ? nullptr : entry->second;
}

void AssetQueue::prepareTextures(GpuDevice& device) const {
    for (const auto& sheet : _sheets) {
        // The queue does not keep sheets alive through this list; one that has gone is skipped.
        if (const TexturePtr texture = sheet.lock()) {
            device.prepare(texture);
        }
    }
}

void AssetQueue::restoreTextures(GpuDevice& device) {
    // The textures are handed to the device before the listeners hear of it.
    prepareTextures(device);
    texturesRestored.dispatch();
}

} // namespace zubble
