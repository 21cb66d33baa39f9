// Everything the launcher starts: its three sibling programs, three outside tools, two
// documents, two folders and two web pages. Programs are started directly with an argument list
// and the game folder as working directory; the rest goes to the desktop's opener.
#pragma once

#include <QString>

class QWidget;

enum LaunchTarget {
    LAUNCH_KORVAN,
    LAUNCH_HEXFORGE,
    LAUNCH_PLOTSMITH,
    LAUNCH_MARVOLT,
    LAUNCH_TROVIK,
    LAUNCH_DRAVIX,
    LAUNCH_GAME_GUIDE,
    LAUNCH_TROVIK_HELP,
    LAUNCH_PBEM_GAMES,
    LAUNCH_TOURNAMENTS,
    LAUNCH_DISCUSSION_GROUP,
    LAUNCH_KORVAN_PAGE,
    LAUNCH_TARGET_COUNT,
};

// The two web pages.
constexpr const char* KORVAN_PAGE_ADDRESS = "https://korvan.example.org/";
constexpr const char* DISCUSSION_GROUP_ADDRESS = "https://korvan.example.org/forum/";

// Starts or opens the target. A program, document or folder that is not there, or an opener
// that fails, gets a message box naming it; false then.
bool StartLaunchTarget(QWidget* parent, LaunchTarget target);
