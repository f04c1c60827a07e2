#pragma once

#include <QObject>

// The mouse lighting engine as the keyboard link sees it: the two calls
// through which the mouse's buttons drive the reactive zone effects. The
// device page owns the engine and hands it to the mouse's link.
class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);
    ~mouseLightDealMain() override;

    // The DPI button went down while a colour-stepping zone effect is set:
    // advances the reaction colour (0..4, then 0 again).
    virtual void countMouseKeyPress();
    // A button went down or up while the ring's reactive effect is set:
    // starts the ring's reaction.
    virtual void triggerKeyReaction();
};
