#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace Morvex {

/// Tweens that play as one. It takes over those added to it, with the delay and loops that they have then.
class Sequence final : public Tween {
public:
    using Ptr = std::shared_ptr<Sequence>;

    static Ptr New();
    Sequence() : Tween(0, Ease::Linear) {}

    /// After all that it holds. These throw for a tween that has ended, never ends or is in a sequence already.
    Ptr Append(const TweenPtr& tween) { return Insert(duration(), tween); }
    /// Together with the one added last.
    Ptr Join(const TweenPtr& tween) { return Insert(_entries.empty() ? 0 : _entries.back().start, tween); }
    Ptr Insert(float start, const TweenPtr& tween);
    Ptr AppendInterval(float seconds);
    Ptr AppendCallback(Callback<void()> callback);

private:
    struct Entry {
        float start;
        TweenPtr tween;
    };

    void Apply(float progress) override;
    void Release() override;

    std::vector<Entry> _entries;
    bool _atEnd = false;
};

}  // namespace Morvex
