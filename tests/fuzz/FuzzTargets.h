#pragma once
// The fuzz targets the replay program holds, each by its name (the file name: "GameDataFuzz").
#include <cstddef>
#include <cstdint>
#include <vector>

struct FuzzTarget {
  const char* name;
  int (*oneInput)(const uint8_t* data, size_t size);
};

const std::vector<FuzzTarget>& FuzzTargets();
