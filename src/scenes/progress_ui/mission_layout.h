#pragma once
// "MissionUI": the mission screen, the same in both scenes. A cream box titled "Missions" with the info button
// in its band, three white cards (one per mission slot) and OK. A card shows, by the slot's state, the
// mission's title, text, bar and reward with a small discard button; the reward and its claim button; or the
// countdown to the next mission and the refill-by-video button. The info button opens a dark bubble over the
// cards that explains the rules; a tap on it closes it.
class MissionUIController;

class MissionLayout {
public:
    static MissionUIController* Build();
};
