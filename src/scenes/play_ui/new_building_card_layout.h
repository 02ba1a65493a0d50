#pragma once
// The "new building found" card ("NewBuildingCardUI"): under the tier strip, over the top edge of the board,
// the building's model on the left and its name on a cream box on the right. Hidden until a find.
class NewBuildingCardUIController;

class NewBuildingCardLayout {
public:
    static NewBuildingCardUIController* Build();
};
