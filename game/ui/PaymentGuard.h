#pragma once

namespace catnook {

// One payment per action, for every button that costs hearts. The window
// that offers a purchase opens the action when it shows the offer; the first
// tap the player can afford takes it, and every later tap (a double tap, a
// tap on a window still fading out) finds it taken until the window opens
// the next one. A tap the player cannot afford changes nothing but says so:
// the heart counter shakes and a short line tells how many hearts are
// missing, with a way to get more.
class PaymentGuard {
public:
    // A new action: the offer is shown (again).
    void Open() { taken_ = false; }
    // True once per action when the player has `cost` hearts: the caller
    // pays now or when the player confirms. The hearts are not taken here.
    bool Take(int cost);
    bool IsTaken() const { return taken_; }

    // The feedback for `cost` hearts the player does not have.
    static void TellShort(int cost);

private:
    bool taken_ = false;
};

}  // namespace catnook
