// The message box of the campaign screens: a framed pane over the layout's (190, 41)-(450, 55)
// with the text centred, filled for an information or an error, held a second or until a key or
// click. No box is shown when no pane slot is free.
#pragma once

enum CampaignMessageKind {
    CAMPAIGN_MESSAGE_INFO,  // colour 12, up to a second
    CAMPAIGN_MESSAGE_ERROR, // colour 15, up to a second
    CAMPAIGN_MESSAGE_WAIT,  // colour 15, then it waits for a key or click as well
    CAMPAIGN_MESSAGE_KEY,   // colour 15, until a key or click only
};

void ShowCampaignMessage(CampaignMessageKind kind, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// "Error loading <file> [enter]!" until a key or click; with a fault, that line below it in a
// wider box.
void ShowCampaignLoadError(const char* file, const char* fault);
