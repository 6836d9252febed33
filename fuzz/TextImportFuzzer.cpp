/*
 * Reads the input as a text spectrum, applies it to a measurement of 256 channels and exercises
 * that.
 */
#include "Exercise.h"
#include "document/formats/TextImport.h"

namespace mca {

void Fuzz(std::string_view input)
{
    CTextSpectrum text = ReadTextSpectrum(input);
    CMeasurement measurement;
    measurement.m_spectrum.SetChannels(256);
    std::move(text).ApplyTo(measurement);
    Exercise(measurement);
}

} // namespace mca
