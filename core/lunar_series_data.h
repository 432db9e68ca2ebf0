#pragma once
// Term lists of the lunar series (generated data in lunar_series_data.cpp). Internal to the
// lunar series; other code calls the routines of lunar_series.h.

namespace TEV64vmqxcommA1::LunarSeriesData {

/// A main-problem term: A times sin (cos for distance) of c0 + c1*T + c2*T2 + c3*T3 + c4*T4 degrees,
/// with T2 = T*T/1e4, T3 = T2*T/100, T4 = T3*T/100.
struct TLunarMainTerm {
    double A = 0;
    double C0 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
};

/// A term with a linear argument: A times sin (cos for distance) of Phi + Omega*T degrees.
struct TLunarLinearTerm {
    double A = 0;
    double Phi = 0;
    double Omega = 0;  // degrees per Julian century
};

// The comments beside each list in the .cpp give its unit and how it enters.
extern const TLunarMainTerm MPV1Terms[218];
extern const TLunarLinearTerm MPV2Terms[244];
extern const TLunarLinearTerm MPV3Terms[154];
extern const TLunarLinearTerm MPV4Terms[25];
extern const TLunarMainTerm MPU1Terms[188];
extern const TLunarLinearTerm MPU2Terms[64];
extern const TLunarLinearTerm MPU3Terms[64];
extern const TLunarLinearTerm MPU4Terms[12];
extern const TLunarMainTerm MPR1Terms[154];
extern const TLunarLinearTerm MPR2Terms[114];
extern const TLunarLinearTerm MPR3Terms[68];
extern const TLunarLinearTerm MPR4Terms[19];
extern const TLunarMainTerm MPP1Terms[58];
extern const TLunarLinearTerm MPP2Terms[1];
extern const TLunarMainTerm MPN1Terms[22];
extern const TLunarLinearTerm MPN2Terms[2];
extern const TLunarLinearTerm MPN3Terms[1];

}  // namespace TEV64vmqxcommA1::LunarSeriesData
