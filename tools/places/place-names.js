// Writes data/place-names.txt, which lets Find take a place by the names
// people use and the world list show countries in the user's language:
//
// - every place's population (GeoNames), so that the bigger of two equal
//   matches comes first;
// - the other names of each place: its names in English and in each
//   language of the program's catalogues, and in the official languages of
//   its country ("München", "Warschau" and "Warszawa", "東京", "Den Haag").
//   They are GeoNames' alternate names, as Debian's libgeonames-common ships
//   them: one gettext catalogue per language (/usr/share/locale/LANG/
//   LC_MESSAGES/geonames.mo), each mapping a GeoNames id to that language's
//   preferred name of the city, for the cities of more than 15,000 people;
// - each country's name in each catalogue's language, from CLDR
//   (`cldr-localenames-full`); the official languages of each country from
//   CLDR's territory data (`cldr-core`).
//
// The format, which the program reads strictly (locations/place_names.h):
//
//   # comment lines first
//   zonaro-names 1
//   C<TAB>region<TAB>language<TAB>name[<TAB>language<TAB>name]...
//   P<TAB>source|region|city<TAB>population[<TAB>other name]...
//
// UTF-8; a region and a key are written exactly as in locations.csv.
'use strict';

const fs = require('fs');
const path = require('path');
const gettextParser = require('gettext-parser');

const defaultCatalogueFolder = '/usr/share/locale';

// The program's catalogues, and the CLDR locale that names the countries in
// each one's language (CLDR's "pt" is Brazilian Portuguese, "zh" Simplified
// Chinese).
const catalogueLanguages = [
  ['de', 'de'], ['es', 'es'], ['fr', 'fr'], ['it', 'it'], ['ja', 'ja'], ['nl', 'nl'],
  ['pl', 'pl'], ['pt_BR', 'pt'], ['zh_CN', 'zh'],
];

// The GeoNames catalogues of the names a place is also found by, whatever
// the program's language: English and the catalogues' languages, the more
// particular one of a language first.
const findLanguages = ['en', 'de', 'es', 'fr', 'it', 'ja', 'nl', 'pl', 'pt_BR', 'pt', 'zh_CN', 'zh'];

// What the program takes (see locations/place_names.h).
const maxNameBytes = 100;
const maxNamesPerPlace = 48;

function usableName(name) {
  return name.length > 0 && Buffer.byteLength(name, 'utf8') <= maxNameBytes && name.trim() === name &&
    // no control, TAB, "|", or sign that turns or isolates the writing direction
    !/[\u0000-\u001f\u007f-\u009f|\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069\ufeff]/.test(name);
}

// What Find could not tell apart: capital and small letters, accents.
function folded(name) {
  return name.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

function readCatalogue(folder, language) {
  const file = path.join(folder, language, 'LC_MESSAGES', 'geonames.mo');
  if (!fs.existsSync(file)) return null;
  const parsed = gettextParser.mo.parse(fs.readFileSync(file));
  const names = new Map();
  for (const [id, entry] of Object.entries(parsed.translations[''] || {})) {
    if (!/^\d+$/.test(id)) continue;
    // GeoNames ends a few right-to-left names with a direction mark.
    const name = (entry.msgstr[0] || '').normalize('NFC').replace(/^[\u200e\u200f]+|[\u200e\u200f]+$/g, '');
    if (name) names.set(Number(id), name);
  }
  return names;
}

// Each country's official languages (those a country's own names are
// written in), as CLDR names them: "pl", "zh_Hant".
function officialLanguages() {
  const info = require('cldr-core/supplemental/territoryInfo.json').supplemental.territoryInfo;
  const languages = new Map();
  for (const [country, data] of Object.entries(info)) {
    const official = Object.entries(data.languagePopulation || {})
      .filter(([, v]) => v._officialStatus === 'official' || v._officialStatus === 'de_facto_official')
      .map(([language]) => language);
    languages.set(country, official);
  }
  return languages;
}

// A GeoNames catalogue for a CLDR language: the language itself, else its
// base ("zh_Hant" finds "zh").
function catalogueFor(catalogues, folder, language) {
  for (const candidate of [language, language.split('_')[0]]) {
    if (!catalogues.has(candidate)) catalogues.set(candidate, readCatalogue(folder, candidate));
    if (catalogues.get(candidate)) return catalogues.get(candidate);
  }
  return null;
}

// A country's name in a CLDR locale: the short form where CLDR has one
// that is a word, not letters ("Hongkong" rather than "Sonderverwaltungs-
// region Hongkong", but "Vereinigtes Königreich" rather than "UK").
function territoryName(territories, code) {
  const short = territories[`${code}-alt-short`];
  if (short && !/^[A-Z]+$/.test(short)) return short;
  return territories[code];
}

function countryLines(places, report) {
  const regions = new Map();
  for (const p of places) if (p.source === 'WORLD' && p.country) regions.set(p.region, p.country);
  const lines = [];
  const languages = [['en', 'en'], ...catalogueLanguages];
  for (const [region, code] of [...regions].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0))) {
    const fields = ['C', region];
    for (const [language, locale] of languages) {
      const territories =
        require(`cldr-localenames-full/main/${locale}/territories.json`).main[locale].localeDisplayNames.territories;
      const name = territoryName(territories, code)?.normalize('NFC');
      if (!name || name === region) continue;
      if (!usableName(name)) {
        report.push(`${region} in ${language}: ${name}`);
        continue;
      }
      fields.push(language, name);
    }
    lines.push(fields.join('\t'));
  }
  return lines;
}

function write(file, places, folder) {
  const catalogues = new Map();
  const official = officialLanguages();
  const report = [];
  const lines = [
    '# Zonaro: the places\' populations and other names, and the countries\' names in each language.',
    '# Made by tools/places/make-locations.js from GeoNames (CC BY 4.0) and Unicode CLDR; see data/README.md.',
    'zonaro-names 1',
  ];
  lines.push(...countryLines(places, report));
  let named = 0;
  let count = 0;
  for (const p of places) {
    const key = `${p.source}|${p.region}|${p.city}`;
    const fields = ['P', key, String(Math.max(0, Math.round(p.population || 0)))];
    const seen = new Set([folded(p.city)]);
    const languages = [...findLanguages, ...(official.get(p.country) || [])];
    if (Number.isFinite(p.id)) {
      for (const language of languages) {
        const catalogue = catalogueFor(catalogues, folder, language);
        const name = catalogue?.get(p.id);
        if (!name || seen.has(folded(name))) continue;
        seen.add(folded(name));
        if (!usableName(name) || fields.length - 3 >= maxNamesPerPlace) {
          report.push(`${key}: ${name}`);
          continue;
        }
        fields.push(name);
      }
    }
    if (fields.length > 3) {
      named += 1;
      count += fields.length - 3;
    }
    lines.push(fields.join('\t'));
  }
  if (![...catalogues.values()].some(Boolean)) {
    throw new Error(`no GeoNames catalogue in ${folder} (Debian's libgeonames-common)`);
  }
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return {
    countries: lines.filter((l) => l.startsWith('C\t')).length,
    languages: catalogueLanguages.length + 1,
    named,
    names: count,
    left: report,
  };
}

module.exports = { write, defaultCatalogueFolder };
