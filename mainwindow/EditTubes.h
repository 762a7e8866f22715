#pragma once
// The Edit Player model's two instances, which live as long as the program
// and are defined with the model. The main window's edit-player links work
// on the working tube and hand both to the Edit Player form.

#include "playereditor/EditPlayerTube.h"

// The working tube: the player the Edit Player form shows and changes.
extern PlayerMaster::MEditPlayerTube TheEditTube;
// The copy the form takes just before a save captures its boxes, so that a
// refused duplicate name can put the tube back as it was.
extern PlayerMaster::MEditPlayerTube TheSavedTube;
