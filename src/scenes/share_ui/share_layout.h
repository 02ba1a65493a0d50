#pragma once
// The two share screens of the play scene ("ShareUI" for the result screen, "ShareWhilePlayingUI" for the play
// screen): a cream card holding the photo in a white polaroid frame with the game's name on its wide lower edge,
// a close button at the card's corner, the share button under the photo and the line that says where the
// picture went.
class ShareUIController;
class ShareWhilePlayingUIController;

class ShareLayout {
public:
    static ShareUIController* BuildShare();
    static ShareWhilePlayingUIController* BuildShareWhilePlaying();
};
