#pragma once
// The credits: who made the game, the fonts and libraries it is built with and their licences, in blocks that
// climb over the scene. Built hidden; both scenes hold it.
class CreditUIController;

class CreditLayout {
public:
    static CreditUIController* Build();
};
