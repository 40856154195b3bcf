/*
 * Turns the name lists of each side, kept as plain comma-separated text, into the fixed-size hero
 * table of a scenario. heroNames reads the men's and the women's list through two separate
 * streams, takes a name from each by turns and checks every one as it is stored. A gap or an
 * overlong name in the lists therefore comes to light when the table is built. The table's own
 * size decides how many names are read, and both lists must hold enough for their share of it.
 */
#include <sstream>

#include "content/sets/templates.h"
#include "content/toolkit/require.h"

namespace content {
namespace {

// Each side's men, then its women. A comma follows every name.
constexpr const char* kNames[builder::kSideCount][2] = {
    // Dawn Wardens: knightly and clear.
    {"Norbert, Hilarion, Everard, Halbert, Berengar, Lucan, Jocelin, Dunstan, Emeric, Corvane, "
     "Clarent, Odilon, Merrick, Eustace, Galdwin, Leofric, Elwin, Aurelan, Isenard, Cedran, "
     "Baldric, Ulrec, Rainald, Tancred, Osmund, Perrand, Dorian, Wystan, Orlan, Lambert, "
     "Roderan, Renard, Wilmar, Florian, Garreth, Stellan, Hadrin, Amaury, Aldemar, Bertrand, "
     "Caldwin, Gaudric, Valerin, Quentin, Thurstan, Maurel, Edmar, Sevrin, Theobald, Gervase,",
     "Aurelie, Ysmay, Clemence, Emmeline, Lisabet, Adelaine, Rosamund, Honora, Delwyn, Laurane, "
     "Odeline, Aubrielle, Jehanne, Blanche, Constance, Lucasta, Celandine, Mabilia, Beatrin, "
     "Amabel, Marguerin, Giselle, Felise, Clarimond, Petronel, Avelina, Rohese, Sabeline, "
     "Sidony, Eglantine, Verity, Albreda, Idonea, Elowen, Theodra, Oriel, Isaude, Richenda, "
     "Joscelyn, Mirabel, Leonore, Helewise, Serilda, Linnet, Tiphaine, Ermengard, Edeline, "
     "Melisent, Brienna, Alienor,"},
    // Sunreach League: warm and flowing.
    {"Malazar, Rahzeem, Yazdan, Fahrid, Ghazir, Jaziri, Ushaar, Parvez, Tahmaz, Navaz, Vashir, "
     "Dastan, Samaraz, Anzhar, Sulaym, Dariush, Shahrun, Khalaz, Kadeem, Nadeem, Zoraz, Sahir, "
     "Ishaam, Hazrin, Idrizan, Bahrun, Omaraz, Behzad, Hakeem, Faraz, Harrun, Rashaan, "
     "Jahandar, Rostaz, Farouz, Emiran, Azhari, Mirzan, Kourash, Kasimir, Tariz, Mahrun, "
     "Wazeem, Nazhir, Yusaar, Qadrin, Shirzad, Zafir, Zahrun, Basheem,",
     "Farizeh, Kamaleh, Shirazeh, Izmira, Nourah, Darya, Nahleh, Sahara, Dalizah, Azadeh, "
     "Jasmira, Amirah, Shazmin, Eshara, Inayah, Nazira, Qamara, Parizad, Soraya, Afsaneh, "
     "Tazrah, Delaram, Halimeh, Layzara, Laleh, Golzara, Jalilah, Setareh, Zahirah, Hazira, "
     "Roshana, Samizah, Yeshara, Mozhara, Safiyeh, Khazra, Zuleyka, Mehriza, Rahileh, Marjaneh, "
     "Zarineh, Bahara, Firuza, Yasmeh, Zeyneh, Vashti, Nasrin, Anahiz, Mahsara, Tahmina,"},
    // Ember Clans: short and hard.
    {"Bargash, Sarguk, Thokk, Raggar, Arrok, Brakka, Wurrag, Korgath, Urzak, Ugrath, Skarn, "
     "Vrogg, Yargut, Jarrok, Rukhar, Gundrak, Bragg, Drogmar, Hrogar, Morzak, Varrok, Vazrug, "
     "Zagrak, Grazzik, Gorm, Magrok, Targush, Skorrag, Hakkad, Tukkar, Krannog, Borzag, Gorvak, "
     "Mogrur, Kurgash, Zorrak, Zurn, Kagrim, Ozruk, Durrak, Harrag, Torgrak, Karzug, Orrak, "
     "Nargul, Dakkur, Ulgrak, Garruk, Rakkash, Kharn,",
     "Magra, Varka, Khurra, Krezha, Borga, Tezka, Hakra, Ogra, Dagra, Orzha, Zagga, Harzha, "
     "Ghorra, Vrasha, Gurna, Yazka, Grishka, Rukka, Durga, Brakha, Gazka, Torka, Morzha, Wurga, "
     "Igra, Ekkra, Kazra, Nazka, Ragna, Skarra, Ashka, Zharka, Karka, Garza, Kragga, Drazka, "
     "Zurra, Murka, Ulgra, Korga, Ukka, Surka, Bazra, Jagga, Urzha, Sharga, Thurga, Yagra, "
     "Tagra, Agra,"},
    // Crimson March: a soldier's name, often with a byname.
    {"Nervan, Crassan, Ursinus, Vitellan, Maxentor, Priscan, Corvinus, Pertinar, Quintar, "
     "Severan, Macrin, Domitor, Sabinor, Galban, Gaius Ferro, Justan, Lucrex, Magnor, Antor, "
     "Marcel the Red, Otho the Grim, Numerian, Lepidan, Brutan, Varro Halfhand, Decimar, "
     "Opiter, Titus Pike, Regulan, Tullus the Old, Vespar, Marius Scar, Ulpian, Gracchan, "
     "Sertor, Rutilan, Octavar, Scaurus, Hadrex, Bellicar, Cassian Vorn, Valdus, Horatus, "
     "Fabrian, Rufus Ironjaw, Cato Redspur, Flavian, Tiberon, Aurex, Drusan,",
     "Lucilla, Galeria, Marcia, Tacita, Justina, Septima, Ulpia, Bellona, Decima, Octavia, "
     "Calpurna, Gratia, Tullia, Orbiana, Portia Steel, Sabina, Rufina, Rubria, Nerva, Sulpicia, "
     "Maxima, Fabia the Bold, Faustina, Metella, Livia Ferro, Vibia, Virgilia, Laelia, "
     "Hortensa, Prisca, Domitia, Tertia Pike, Antonia, Cornelia, Scipia, Aurica, Lepida, "
     "Ursina, Victrix, Severa, Quinta, Cassia Vorn, Junia Redcloak, Vespa the Swift, Drusilla, "
     "Regula, Horatia, Aquila, Valeria, Flavia,"},
    // Greenholt: soft, and taken from the woods.
    {"Finchlin, Lindwyr, Wrenlin, Cullwyn, Ferrowyn, Brannoc, Sorrel, Burdock, Faelan, Quillan, "
     "Gwyllin, Hawthorn, Yarrow, Daerlin, Oakwyn, Cedarwyn, Ivor Holt, Ithelwyn, Rowan, Teasel, "
     "Myrrin, Larch, Vetch, Mossling, Tirlin, Rhyswyn, Pinewyn, Wychel, Beechan, Osier, Orrel, "
     "Maelith, Alder, Fennel, Thistlewyn, Yewlin, Briarwyn, Sallow, Ashlin, Nethlin, Hazlin, "
     "Elmlin, Reedlin, Aelwyn, Tamarack, Caelith, Sedgewyn, Sylwyn, Llewin, Aspenwyr,",
     "Myrtle, Saffrith, Aelith, Clover, Ivylith, Anwyl, Primrose, Larkwen, Betony, Eirlys, "
     "Olwen, Dewlith, Hazelwen, Columbine, Faelith, Amberwen, Briony, Seren, Verbena, Fernwen, "
     "Laurel, Caelwen, Rue, Thymewen, Violwen, Lilwen, Nettlewen, Cressa, Juniper, Yselith, "
     "Gwenlith, Elderwen, Sloe, Bramblith, Rhoslyn, Mallow, Campion, Merrilith, Sagewen, "
     "Linden, Wrenna, Sylvith, Maelwen, Hollin, Meadowen, Willow, Tansy, Niamwen, Heather, "
     "Tirwen,"},
    // Tidelords: rolling, from the harbours.
    {"Corsano, Marino, Quirino, Pescaro, Elano, Isandro, Rivero, Esteban, Velario, Fabiano, "
     "Benicio, Duarte, Salvaro, Teodoro, Tavio, Tiburo, Baltasar, Oceano, Alvaro, Vasco, "
     "Leandro, Hernano, Delmaro, Ximeno, Golfino, Sandro, Mateo, Remaro, Calvero, Pelagio, "
     "Brisco, Faro, Maretto, Ilario, Navarro, Ferrando, Galeno, Nerio, Ramiro, Ancaro, Andoro, "
     "Lorcano, Gaspar, Jacomo, Maresco, Ulisso, Valero, Orsino, Corallo, Zefiro,",
     "Marenna, Sirena, Salina, Nerissa, Pelagia, Perla, Bellamar, Dorada, Jacinta, Valencia, "
     "Brisa, Almara, Serena, Delfina, Paloma, Vela, Lorella, Carmela, Rivella, Ilaria, "
     "Fiorella, Galatea, Orsola, Oceana, Nerea, Alessa, Caravela, Marea, Merissa, Rosalba, "
     "Graziela, Marisol, Ximena, Laguna, Ancora, Talassa, Coralia, Tormenta, Calypsa, Ondina, "
     "Solana, Lucero, Gaviota, Elmira, Isola, Azurra, Zafira, Bianca, Ulla Mar, Estrella,"},
    // Rimefolk: of the far north.
    {"Hakon, Arnvid, Halvdan, Sverrir, Hjalmar, Asgeir, Orm the Pale, Grimkel, Vagn, Rimolf, "
     "Geirmund, Jorund, Bjarki, Finnvald, Isolf, Audun, Torleif, Hrafn, Gunnvald, Njal, "
     "Dagfinn, Runar, Oddvar, Ketil, Egil, Ottar, Eskil, Hauk, Ulfar, Frosti, Trygve, Brynjolf, "
     "Leifr, Skjold, Sigvald, Eyvind, Snorri, Steinar, Thorvald, Kolbein, Eirik Snowbeard, "
     "Ingvald, Vemund, Bersi, Styrbjorn, Vigfus, Jokull, Ragnvald, Magni, Yngvar,",
     "Ragnhild, Alfhild, Oddny, Jorunn, Mjoll, Runa, Borghild, Thordis, Hjordis, Ingrid, "
     "Geirny, Hrefna, Eira, Arndis, Torunn, Herdis, Unn the Wise, Astrid, Valdis, Gunnhild, "
     "Liv, Salbjorg, Rimhild, Gudrun, Freydis, Eydis, Ylva, Halldis, Ulfhild, Thyra, Dagny, "
     "Solveig, Rannveig, Asgerd, Drifa, Aslaug, Katla, Svanhild, Helga Icehand, Yrsa, Isgerd, "
     "Kolfinna, Snaefrid, Signy, Sigrun, Fonn, Hervor, Brynja, Bergljot, Vigdis,"},
    // Night Court: whispered.
    {"Nocturan, Erebeth, Vesperan, Xalvith, Cazimor, Dravesh, Hesperax, Stygar, Ashivar, "
     "Thessarax, Luthrax, Gloamir, Zevrath, Xereth, Quorrith, Malvesh, Zaleth, Duskar, "
     "Tenebrar, Faustren, Corvath, Cyrrax, Lethar, Yssarin, Ezrith, Ushtar, Azrevan, Mordessar, "
     "Phaelax, Shaedrin, Wraithe, Grisvane, Umbrath, Obsidar, Orsith, Sablemar, Sevrath, Sythe, "
     "Belisath, Nyxar, Ravesh, Morvain, Myrrax, Khavesh, Voss, Ixavel, Vaelith, Varnoth, "
     "Lazrith, Sepulchar,",
     "Isvyra, Azrielle, Morwyss, Wysteria, Styxa, Xanthyss, Vyxara, Malvessa, Gloamyss, "
     "Tenebra, Sable, Thessaly, Hesperine, Melanthe, Lilvyra, Obsidia, Selvyss, Vaelyss, "
     "Zyress, Ravenna, Lethessa, Ebonne, Ixia, Phaedrys, Sathyra, Duskana, Onyssa, Hecathe, "
     "Ysvane, Vespera, Xevra, Caliga, Erebess, Elvyssa, Nyssara, Umbrielle, Myrrhine, Nocturne, "
     "Zillah, Sythera, Shaedra, Cyrith, Sibyss, Lamyss, Ashvyra, Nyxelle, Belladonna, Corvessa, "
     "Velvyss, Drusith,"},
};

}  // namespace

// `side` indexes the lists without a check, so it must lie from 0 to kSideCount - 1. Hero i gets
// entry i / 2 of the list picked by i % 2: for side 0, heroes 0 to 3 are Norbert, Aurelie,
// Hilarion and Ysmay, and hero 7 is Emmeline, the fourth woman. The same side gives the same table
// on each call, and a change in the order of a list moves its heroes to other places.
builder::HeroNames heroNames(int side) {
    // Each stream keeps its own place in its list, so reading a man's name does not move the
    // women's list on. Both are made anew in each call and start at the first name.
    std::istringstream lists[] = {std::istringstream(kNames[side][0]),
                                  std::istringstream(kNames[side][1])};
    builder::HeroNames heroes;
    // The loop follows the size of the table, not the length of the lists. Names left over at the
    // end of a list are not read and cause no complaint, so a surplus goes unnoticed, while a
    // shortage is caught by the check below.
    for (int i = 0; i < std::ssize(heroes); ++i) {
        // Serves both as the choice of list and as the flag stored with the hero, so the order of
        // the two lists in kNames must agree with the meaning of the flag: 0 for men, 1 for women.
        const int flag = i % 2;
        // Must be a fresh string in each round. Once a list has run out, getline fails before it
        // touches the string; one declared outside the loop would still hold the previous hero's
        // name and pass the check.
        std::string name;
        // Skipping white space first drops the blank after the previous comma, while blanks inside
        // a name stay, as in \"Marcel the Red\". The comma ends the name and is consumed. A comma
        // forgotten between two names joins them into one, and every later name of that list moves
        // up a place. A blank before a comma would stay as part of the name.
        std::getline(lists[flag] >> std::ws, name, ',');
        // The check comes after this line because it compares the name as stored with the name as
        // read.
        heroes[i] = {name, flag};
        // An empty name means that the list ran out or that two commas stand side by side. The
        // second half reads the stored name back: if the field did not take it whole, the two
        // differ. The message counts heroes over both lists, so hero 7 is to be looked for as the
        // fourth name among the women.
        require(!name.empty() && heroes[i].name.view() == name,
                "hero %d of side %d is missing or too long", i, side);
    }
    return heroes;
}

}  // namespace content
