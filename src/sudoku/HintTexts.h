/*
 * Holds the sentences a hint can be told with, one per reason, plus the house phrases that fit
 * inside them. A string's position alone says its language, so all six must stay in order. The
 * placeholders differ between sentences: a pattern on several digits has no {via}, and only
 * sentences that leave the house open carry {where}. Articles stand in the text itself, so they
 * have to suit each digit from 1 to 9.
 */
#pragma once

#include "shell/Language.h"

// The hint's lines, in the order es, fr, de, it, pt, en. {digit} is the
// digit to write (or the wrong one), {via} the digit a pattern works on and
// {where} the house it stands in, as kInThisRow and its kin say it.
namespace sudoku::texts {

using shell::Localized;

// Lower case, since it lands in the middle of a sentence: with a row and the digit 4, kNakedPair
// reads "A pair in this row forces 4 here".
inline constexpr Localized kInThisRow{
    {"en esta fila", "dans cette ligne", "in dieser Zeile", "in questa riga", "nesta linha", "in this row"}};
inline constexpr Localized kInThisColumn{{"en esta columna", "dans cette colonne", "in dieser Spalte",
                                          "in questa colonna", "nesta coluna", "in this column"}};
inline constexpr Localized kInThisBox{
    {"en este bloque", "dans ce bloc", "in diesem Block", "in questo riquadro", "neste bloco", "in this box"}};

// Here {digit} is what the cell shows now, not what belongs there, so the line points out the
// mistake without giving the answer away.
inline constexpr Localized kWrongEntry{{"Este {digit} no va aquí", "Ce {digit} n'est pas à sa place",
                                        "Diese {digit} gehört nicht hierher", "Questo {digit} non va qui",
                                        "Este {digit} não vai aqui", "This {digit} does not belong here"}};

// Needs no house: the cell has one candidate left, whichever of its row, column and box removed
// the other eight.
inline constexpr Localized kNakedSingle{{"Solo el {digit} cabe en esta casilla", "Seul le {digit} va dans cette case",
                                         "Nur die {digit} passt in dieses Feld", "In questa casella va solo un {digit}",
                                         "Só o {digit} cabe nesta casa", "Only {digit} fits in this cell"}};
// Hidden singles have a sentence per house instead of {where}: the house opens the sentence with a
// capital in five of the languages, where the lower-case phrases would not fit. The cell itself
// may still have other candidates; it is the digit that has no other place.
inline constexpr Localized kHiddenSingleRow{
    {"En esta fila, el {digit} solo cabe aquí", "Dans cette ligne, le {digit} ne va qu'ici",
     "In dieser Zeile passt die {digit} nur hier", "In questa riga un {digit} va solo qui",
     "Nesta linha, o {digit} só cabe aqui", "{digit} fits nowhere else in this row"}};
inline constexpr Localized kHiddenSingleColumn{
    {"En esta columna, el {digit} solo cabe aquí", "Dans cette colonne, le {digit} ne va qu'ici",
     "In dieser Spalte passt die {digit} nur hier", "In questa colonna un {digit} va solo qui",
     "Nesta coluna, o {digit} só cabe aqui", "{digit} fits nowhere else in this column"}};
inline constexpr Localized kHiddenSingleBox{
    {"En este bloque, el {digit} solo cabe aquí", "Dans ce bloc, le {digit} ne va qu'ici",
     "In diesem Block passt die {digit} nur hier", "In questo riquadro un {digit} va solo qui",
     "Neste bloco, o {digit} só cabe aqui", "{digit} fits nowhere else in this box"}};

// Two cells of a house that hold only the same two digits use them up. With two cells at 2 and 6,
// a third at 2, 4 and 6 is left with 4, so {digit} need not be one of the pair's digits.
inline constexpr Localized kNakedPair{
    {"Una pareja {where} deja aquí el {digit}", "Une paire {where} impose le {digit} ici",
     "Ein Paar {where} erzwingt hier die {digit}", "Una coppia {where} impone qui un {digit}",
     "Um par {where} deixa o {digit} aqui", "A pair {where} forces {digit} here"}};
// The reverse of a naked pair: two digits fit only in the same two cells, so every other candidate
// leaves those cells. If 1 and 5 are the pair and one cell also had 4, that 4 goes, which may
// leave another cell as the only place for 4.
inline constexpr Localized kHiddenPair{
    {"Una pareja oculta {where} deja aquí el {digit}", "Une paire cachée {where} impose le {digit} ici",
     "Ein verstecktes Paar {where} erzwingt hier die {digit}", "Una coppia nascosta {where} impone qui un {digit}",
     "Um par oculto {where} deixa o {digit} aqui", "A hidden pair {where} forces {digit} here"}};
// The three cells need not each hold all three digits: 1 2, 2 3 and 1 3 together hold just three,
// and that is enough.
inline constexpr Localized kNakedTriple{
    {"Un trío {where} deja aquí el {digit}", "Un triplet {where} impose le {digit} ici",
     "Ein Tripel {where} erzwingt hier die {digit}", "Un tris {where} impone qui un {digit}",
     "Um trio {where} deixa o {digit} aqui", "A triple {where} forces {digit} here"}};
// Three digits confined to three cells of the house; the eliminations fall inside those cells, not
// in the rest of the house as with a naked triple.
inline constexpr Localized kHiddenTriple{
    {"Un trío oculto {where} deja aquí el {digit}", "Un triplet caché {where} impose le {digit} ici",
     "Ein verstecktes Tripel {where} erzwingt hier die {digit}", "Un tris nascosto {where} impone qui un {digit}",
     "Um trio oculto {where} deixa o {digit} aqui", "A hidden triple {where} forces {digit} here"}};
// Four cells whose candidates together come to four digits, which then leave the other cells of
// the house.
inline constexpr Localized kNakedQuad{
    {"Un cuarteto {where} deja aquí el {digit}", "Un quadruplet {where} impose le {digit} ici",
     "Ein Quartett {where} erzwingt hier die {digit}", "Un quartetto {where} impone qui un {digit}",
     "Um quarteto {where} deixa o {digit} aqui", "A quad {where} forces {digit} here"}};
// In a house with eight open cells this is the same deduction as a naked quad in the other four;
// with nine open, the other side would be five cells, more than the subset search takes.
inline constexpr Localized kHiddenQuad{
    {"Un cuarteto oculto {where} deja aquí el {digit}", "Un quadruplet caché {where} impose le {digit} ici",
     "Ein verstecktes Quartett {where} erzwingt hier die {digit}",
     "Un quartetto nascosto {where} impone qui un {digit}", "Um quarteto oculto {where} deixa o {digit} aqui",
     "A hidden quad {where} forces {digit} here"}};

// The house of this hint is the box, which the sentence names itself, so there is no {where}.
// "Line up" covers a row and a column alike. {via} is the digit that lines up and {digit} the one
// to write, and the two can differ.
inline constexpr Localized kPointing{
    {"Los {via} del bloque están en línea: aquí va el {digit}", "Les {via} du bloc sont alignés : le {digit} va ici",
     "Die {via} im Block liegen auf einer Linie: hier kommt die {digit} hin",
     "Nel riquadro ogni {via} è in fila: qui va un {digit}", "Os {via} do bloco estão alinhados: aqui vai o {digit}",
     "The box's {via}s line up: {digit} goes here"}};
// Takes both {via} and {where}, the house being a row or column here and never a box: with 5, a
// row and 2 it reads "The 5s in this row share a box: 2 goes here".
inline constexpr Localized kBoxLineReduction{{"Los {via} {where} comparten bloque: aquí va el {digit}",
                                              "Les {via} {where} sont dans un bloc : le {digit} va ici",
                                              "Die {via} {where} liegen in einem Block: hier kommt die {digit} hin",
                                              "Ogni {via} {where} è in un riquadro: qui va un {digit}",
                                              "Os {via} {where} estão num só bloco: aqui vai o {digit}",
                                              "The {via}s {where} share a box: {digit} goes here"}};

// One digit held to the same two columns in two rows, or the other way round, so it leaves the
// rest of those columns or rows. The pattern spans several houses, so the sentence names the digit
// and no house.
inline constexpr Localized kXWing{
    {"Un X-wing de {via} deja aquí solo el {digit}", "Un X-wing sur le {via} ne laisse que le {digit} ici",
     "Ein X-Wing auf der {via} lässt hier nur die {digit}", "Un X-wing di {via} lascia qui solo un {digit}",
     "Um X-wing no {via} deixa aqui só o {digit}", "An X-wing on {via} leaves only {digit} here"}};
// Built on three digits over three cells, so there is neither one {via} to name nor one house to
// point at.
inline constexpr Localized kXyWing{{"Un XY-wing deja aquí solo el {digit}", "Un XY-wing ne laisse que le {digit} ici",
                                    "Ein XY-Wing lässt hier nur die {digit}", "Un XY-wing lascia qui solo un {digit}",
                                    "Um XY-wing deixa aqui só o {digit}", "An XY-wing leaves only {digit} here"}};
// The X-wing's argument with three lines in place of two; a line may hold the digit at only two of
// the three crossings.
inline constexpr Localized kSwordfish{
    {"Un pez espada de {via} deja aquí solo el {digit}", "Un swordfish sur le {via} ne laisse que le {digit} ici",
     "Ein Schwertfisch auf der {via} lässt hier nur die {digit}", "Uno swordfish di {via} lascia qui solo un {digit}",
     "Um peixe-espada no {via} deixa aqui só o {digit}", "A swordfish on {via} leaves only {digit} here"}};
// Differs from the XY-wing in that the middle cell holds all three digits, so the shared digit is
// ruled out only where a cell sees all three cells of the pattern.
inline constexpr Localized kXyzWing{
    {"Un XYZ-wing deja aquí solo el {digit}", "Un XYZ-wing ne laisse que le {digit} ici",
     "Ein XYZ-Wing lässt hier nur die {digit}", "Un XYZ-wing lascia qui solo un {digit}",
     "Um XYZ-wing deixa aqui só o {digit}", "An XYZ-wing leaves only {digit} here"}};
// Follows one digit through houses where it has just two places, giving them two colours in turn;
// one colour is right throughout, which is what rules the digit out elsewhere.
inline constexpr Localized kSimpleColouring{
    {"Colorear los {via} deja aquí solo el {digit}", "Colorier les {via} ne laisse que le {digit} ici",
     "Das Färben der {via} lässt hier nur die {digit}", "Colorare ogni {via} lascia qui solo un {digit}",
     "Colorir os {via} deixa aqui só o {digit}", "Colouring the {via}s leaves only {digit} here"}};
// The same fish argument with four lines, the largest size after X-wing and swordfish.
inline constexpr Localized kJellyfish{
    {"Una medusa de {via} deja aquí solo el {digit}", "Un jellyfish sur le {via} ne laisse que le {digit} ici",
     "Eine Qualle auf der {via} lässt hier nur die {digit}", "Un jellyfish di {via} lascia qui solo un {digit}",
     "Uma água-viva no {via} deixa aqui só o {digit}", "A jellyfish on {via} leaves only {digit} here"}};
// Used when no technique applies: hintFor then takes {digit} straight from the solution, so the
// sentence claims no deduction.
inline constexpr Localized kGuess{
    {"Solo probando se decide: aquí va el {digit}", "Seul un essai tranche : le {digit} va ici",
     "Nur ein Versuch entscheidet: hier kommt die {digit} hin", "Solo un tentativo lo decide: qui va un {digit}",
     "Só uma tentativa resolve: aqui vai o {digit}", "Only a trial settles this one: {digit} goes here"}};

}  // namespace sudoku::texts
