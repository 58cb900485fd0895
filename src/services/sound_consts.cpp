/*
 * Builds the keys of numbered sounds by appending a number, either given or drawn at random, to a
 * stem.
 */
#include "services/sound_consts.h"

#include "toolkit/util/utils.h"

namespace zubble::SoundConsts {

std::string variant(std::string_view stem, int number) {
    return std::string(stem) + Utils::createPrefix(number);
}

std::string randomVariant(Random& random, std::string_view stem, int count) {
    return std::string(stem) + Utils::createRandomPrefix(random, 0, count);
}

} // namespace zubble::SoundConsts
