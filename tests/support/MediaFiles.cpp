#include "support/MediaFiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "support/Process.h"

namespace Testing {

using namespace Morvex;

std::string MakeMedia(const std::string& path, std::string_view arguments) {
    Directory::Create(Path::GetDirectoryName(path));
    std::vector<std::string> command = {"ffmpeg", "-v", "error", "-y"};
    for (const std::string_view word : Strings::Split(arguments, ' ')) {
        if (!word.empty()) command.emplace_back(word);
    }
    command.push_back(path);
    OutputOf(command);
    return path;
}

std::string MakeTone(const std::string& path, double seconds, int hertz) {
    return MakeMedia(path, fmt::format("-f lavfi -i aevalsrc=sin({}*2*PI*t)/2:s=48000:d={}", hertz, seconds));
}

std::string MakeColourVideo(const std::string& path, std::string_view more) {
    return MakeMedia(path, fmt::format("-f lavfi -i color=red:{0}[r];color=lime:{0}[g];color=blue:{0}[b];"
                                       "[r][g][b]concat=n=3 {1} -movflags +faststart",
                                       "s=32x16:r=10:d=0.5", more));
}

Ears::Ears()
    : _mixed(Service<AudioOutput>().mixed.Subscribe([this](std::span<const float> samples) {
          _samples.insert(_samples.end(), samples.begin(), samples.end());
      })) {}

Ears::Heard Ears::Take(int channel) {
    constexpr float kSilence = 0.01f;
    Heard heard;
    size_t first = 0, last = 0, waves = 0;
    bool isHigh = false;
    for (size_t frame = 0; frame < _samples.size() / 2; ++frame) {
        const float sample = _samples[frame * 2 + channel];
        heard.level = std::max(heard.level, std::abs(sample));
        if (std::abs(sample) < kSilence || std::exchange(isHigh, sample > 0) || !isHigh) continue;
        if (waves++ == 0) first = frame;
        last = frame;
    }
    if (waves > 1) heard.hertz = static_cast<float>(waves - 1) * AudioOutput::kSampleRate / (last - first);
    _samples.clear();
    return heard;
}

}  // namespace Testing
