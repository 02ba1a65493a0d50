#pragma once
// The screens that hand items to the player. "ItemCountUI" (both scenes): what was just received, the four
// items' pictures in a centred row with their counts and a burst of sparks. "AdRewardUI" (both scenes): the
// item offer, a title, a text and one action button. "GiftUI" (both scenes): three gift boxes, the invitation
// or the countdown to the next gift. "RewardUI" (play scene): a found building's reward, one item for free or
// two for a video.
class RewardLayout {
public:
    // isPlayScene: the play scene, which also holds the found-tier reward of its collection.
    static void Build(bool isPlayScene);
};
