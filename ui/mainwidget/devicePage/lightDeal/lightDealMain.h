#pragma once

#include <QObject>

// The keyboard lighting engine as the keyboard link sees it: the one call
// through which key presses drive the key-reactive effects. The device page
// owns the engine and hands it to each link; the link only calls this.
class lightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // Starts the reaction of the running key-reactive effect at (row, column)
    // of the 6 by 22 matrix; the whole-board effect is given (0, 0). Does
    // nothing while no key effect runs.
    virtual void triggerKeyReaction(int row, int column);
};
