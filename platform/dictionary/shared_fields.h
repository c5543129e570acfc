// The GLO: and ZUL: fields: what a window hands to its report, and what it remembers from one use to the next.
#pragma once

#include "runtime/value.h"

#include <tuple>

namespace plov {

/// A row of the classification list.
struct Classification {
    int CNS = 0;    ///< priority; 0 is not chosen, and then the range does not count either
    Text CLASIFICA; ///< the kind: "Area", "Depto", ...
    Text DESDE, HASTA;
    Text CAMPO; ///< "EMP.Area"; the payroll names two columns, joined by ","
    bool IND_CIA = false;
    Text PROMPT;

    /// The sort key.
    std::pair<int, Text> LLAVE() const { return {CNS, cut(CLASIFICA, 20)}; }
};

/// A row of the list of chosen periods, which is kept in the order of `key`.
struct ChosenPeriod {
    Text TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO;
    Text ESTADO, DESCRIPCION;
    Date F_INI, F_FIN;

    auto key() const { return std::tie(TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO); }
};

struct GlobalFields {
    // The user and the company.
    Text USUARIO, EMPRESA, NIT;
    Text CIAUSR;       ///< the user's company code
    Text TRCINDICECIA; ///< the structure dimension whose values are companies
    bool ACTIVAEMPRESTRUC = false;
    Text CIA_TRC_D, CIA_TRC_H; ///< the companies that the user may see

    // The run.
    Date FECHA;
    int HORA = 0;

    // The selection.
    Text FILTRADO; ///< an SQL condition, or blank
    Text ORDEN;    ///< columns joined by ",", or blank
    Text TIP_DAT;  ///< the data source
    std::vector<Classification> QCL;
    std::vector<ChosenPeriod> QCN;
    Text TIPO_NOM, CLASE_NOM;
    Text ANO, MES, PRD;
    Text ANO_D, MES_D, PRD_D, ANO_H, MES_H, PRD_H;
    Date F_D, F_H;
    Date F_INICIAL, F_FINAL;
    Text E_D, E_H;
    Text CLASIFICA, DESDE, HASTA;
    Text COD_APE;
    Text INFORME;
    Text AGRUPA;
    Text TITUL1, TITU2;
    Text INDICE;
    bool SALTO = false, PORAPELL = false, SINVALOR = false, RETIRADOS = false;

    // The break of the record in hand, set by the break services.
    Text RPMTO, DESCPMTO, CAMRPMTO, STRING99, DSC_CLASIF;

    // What the break services add to the summary for that record.
    double HORAS = 0, VALOR_DEV = 0, VALOR_DED = 0, NETO = 0;
    int NEMPLEADOS = 0;

    // Payroll registers by agreement.

    // Hours distribution and workbook export.

    // Accumulated values.

    // Payroll events.
    Text TIPDAT;
    Text PERMES, PERMESH;

    // Employee catalogue.

    // Dates and statistics.

    // Employee variables and changes.
};

struct UserFields {
    Text USUARIO, GRUPO, COMPANIA;
    Text APLICACION = "NOMINA";
    Text CNFOPCION; ///< the version
    Text PROCESO;   ///< the rights key of the running procedure

    // Set by O_VERIFI.
    bool A_ADI = false, A_MOD = false, A_BOR = false, A_VERONLY = false;

    // Set by O_GETDEV.
    Text DESTINO, GENPRINT, TMPFILE;
    int NCOPIAS = 1;
    bool LANDSCAPE = false;
    bool SLCFONT = false;
    Text TYPEFACE = "Arial";
    int FONTSIZE = 8;
    int FONTCOLOR = 0;   ///< 0xRRGGBB
    int FONTSTYLE = 400; ///< the weight, plus `italicStyle`
    static constexpr int italicStyle = 0x1000;

    Text LOGO;
};

struct SharedFields {
    GlobalFields GLO;
    UserFields ZUL;
};

} // namespace plov
