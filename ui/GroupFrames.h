#pragma once
// Group box frames drawn at the cost of their border.
//
// The windows hold large group boxes: one fills the whole window, one each
// calculation page. The Fusion style draws a group box frame by stretching a
// small picture over the box, its faint but uniform middle included, which
// blends every pixel of the box through a scaled picture: the greater part of
// painting the main window. The frame drawn here is the same picture, pixel
// for pixel: its border as the style draws it and its uniform middle as a
// plain fill of the same colour. Other styles draw their frames themselves.
//
// With Fusion, the tall frames and pictures (group box and tab page frames, a
// label's picture) are painted in low bands, on the painting thread
// (ui/PaintBands.h).

// Makes the application's style draw group box frames so. Run once before
// any window is created.
void UseQuickGroupFrames();
