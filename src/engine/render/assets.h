#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/model_data.h"
#include "engine/scene/content_key.h"

// Each file is read once for the World. One that is missing or broken gives null, and its key is logged once.
namespace engine {

struct PictureFile {
    std::string bytes;
    PictureInfo info;
};

std::shared_ptr<const ModelData> LoadModel(const ModelKey& key);
std::shared_ptr<const PictureFile> LoadPicture(const Picture& key);

}  // namespace engine
