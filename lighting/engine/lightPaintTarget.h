#pragma once

#include <QColor>

// Something the lighting engines paint a colour onto: an on-screen key
// button, a side-light dot or a mouse LED dot. The engines only know this
// interface, so they build and run without any widget; keyboardButCustom and
// sideLightButtonCustom implement it. The engines never own a target.
// A target that is a widget may say that the colours given to it are not
// seen now (a key button drawn grey while keys are assigned) by setting this
// dynamic property to false; the engines then tick as for a hidden widget.
constexpr const char kLightColoursShownProperty[] = "lightColoursShown";

class lightPaintTarget
{
public:
    virtual ~lightPaintTarget() = default;

    // Shows the colour (the target decides whether and when it repaints).
    virtual void setColor(const QColor &colour) = 0;
    // The colour last given to setColor, or the target's own starting colour.
    virtual QColor getColor() const = 0;
    // The colour the user painted on the target for the custom effect, as
    // picked: what the frames show may be dimmed by the brightness. By
    // default the colour last given to setColor.
    virtual QColor customColor() const { return getColor(); }
    // 1 when the LED exists and takes part in the running effects (side and
    // mouse dots read it from the layout); key buttons always answer 1.
    virtual int getValidStatus() const { return 1; }
};
