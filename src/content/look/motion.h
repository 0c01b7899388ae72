#pragma once

#include "content/look/arrange.h"
#include "engine/tween/tween.h"

namespace kb::look {

// Keeps a widget moving, in real time, about its pivot. It writes only what it is set to move.
class IdleMotion : public RectComponent {
public:
    float pulse = 0;  // Share of the size.
    float bob = 0;    // Units up and down; not for a child of a row or column.
    float spin = 0;   // Degrees a second, clockwise.
    float period = 1.2f;

    void AfterFrame() override;

private:
    float lift = 0;
};

// Springs up to size each time its object appears.
class PopIn : public Component {
public:
    float from = 0.7f;
    float delay = 0;

    void WhenEnabled() override;

private:
    Tween growing;
};

template <class Widget>
Widget Pulsing(Widget&& widget, float amount = 0.035f) {
    RectOf(widget).object.template GetOrAdd<IdleMotion>().pulse = amount;
    return widget;
}

template <class Widget>
Widget Bobbing(Widget&& widget, float units = 8) {
    RectOf(widget).object.template GetOrAdd<IdleMotion>().bob = units;
    return widget;
}

template <class Widget>
Widget Spinning(Widget&& widget, float degreesPerSecond = 20) {
    RectOf(widget).object.template GetOrAdd<IdleMotion>().spin = degreesPerSecond;
    return widget;
}

// With a delay it is unseen until then.
template <class Widget>
Widget Popping(Widget&& widget, float delay = 0) {
    auto& pop = RectOf(widget).object.template GetOrAdd<PopIn>();
    pop.delay = delay;
    if (delay > 0) pop.from = 0;
    return widget;
}

}  // namespace kb::look
