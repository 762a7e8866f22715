/*
 * Checks that CommandAllowed answers from its table of commands and tournament states. Register
 * editing is allowed while waiting to register or registering but not once registration is closed,
 * and draw editing after a past round but not while the draw is being edited. A state or command
 * that lies outside the table is refused.
 */
#include "mainwindow/Commands.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandsTest, TheTableDecidesAndStaysInsideItself) {
  EXPECT_TRUE(CommandAllowed(MainCommands::RegisterEdit, TourStates::WaitingToRegister));
  EXPECT_TRUE(CommandAllowed(MainCommands::RegisterEdit, TourStates::Registering));
  EXPECT_FALSE(CommandAllowed(MainCommands::RegisterEdit, TourStates::RegistrationClosed));
  EXPECT_TRUE(CommandAllowed(MainCommands::EditDraw, TourStates::PastRound));
  EXPECT_FALSE(CommandAllowed(MainCommands::EditDraw, TourStates::EditingDraw));
  EXPECT_FALSE(CommandAllowed(MainCommands::None, TourStates::NoTournament));
  // Outside the table: no state 13 column, no command 25 or -1.
  EXPECT_FALSE(CommandAllowed(MainCommands::FileClose, static_cast<TourState>(13)));
  EXPECT_FALSE(CommandAllowed(MainCommands::Count, TourStates::Registering));
  EXPECT_FALSE(CommandAllowed(-1, TourStates::Registering));
}

}  // namespace
