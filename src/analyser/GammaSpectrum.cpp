#include "analyser/GammaSpectrum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace mca {
namespace {

// Energies are in keV, and the shapes below are densities over them.
constexpr double kChannelWidth = 0.25;
constexpr double kElectronRestEnergy = 511.0;
constexpr double kOutOfRangeShare = 0.005;

struct CLine
{
    double energy;
    double peakArea;
    double comptonArea;
};

constexpr std::array kLines = {
    CLine{122.1, 3.0, 0.5},   // Co-57
    CLine{356.0, 5.0, 4.0},   // Ba-133
    CLine{661.7, 12.0, 18.0}, // Cs-137
    CLine{1173.2, 7.0, 16.0}, // Co-60
    CLine{1332.5, 6.0, 16.0}, // Co-60
};

// The detector's standard deviation; the width at half maximum is 3 % at 662 keV.
double Resolution(double energy)
{
    return 0.33 * std::sqrt(energy);
}

double FullEnergyPeak(const CLine& line, double energy)
{
    const double sigma = Resolution(line.energy);
    const double distance = (energy - line.energy) / sigma;
    return line.peakArea * std::exp(-distance * distance / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
}

// Photons that scatter out of the crystal leave a plateau, which rises to a blurred edge.
double ComptonPlateau(const CLine& line, double energy)
{
    const double edge = line.energy / (1 + kElectronRestEnergy / (2 * line.energy));
    const double rise = 0.9 + 0.5 * std::pow(std::min(energy / edge, 1.0), 4);
    return line.comptonArea / edge * rise * std::erfc((energy - edge) / (4 * Resolution(edge))) / 2;
}

double Background(double energy)
{
    return 0.06 * std::exp(-energy / 450);
}

} // namespace

std::vector<double> GammaSpectrum()
{
    std::vector<double> shares;
    for (int channel = 0; channel < kOutOfRangeBit; ++channel) {
        const double energy = channel * kChannelWidth;
        double density = Background(energy);
        for (const CLine& line : kLines)
            density += FullEnergyPeak(line, energy) + ComptonPlateau(line, energy);
        shares.push_back(density);
    }

    const double scale = (1 - kOutOfRangeShare) / std::reduce(shares.begin(), shares.end());
    for (double& share : shares)
        share *= scale;
    shares.push_back(kOutOfRangeShare);
    return shares;
}

} // namespace mca
