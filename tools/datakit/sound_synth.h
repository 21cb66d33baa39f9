// The kit's sound recipes: short 16-bit mono effects made from noise, tones and envelopes with
// fixed seeds, so every run gives the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int KIT_SAMPLE_RATE = 22050;

// Samples of the recipe at the given size (1.0 normal); empty for an unknown recipe.
std::vector<int16_t> SynthesiseEffect(const std::string& recipe, double size, uint32_t seed);

// A RIFF WAVE file of 16-bit mono PCM at KIT_SAMPLE_RATE.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);
